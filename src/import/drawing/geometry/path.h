// The path of a custom shape, such as "m0,0l100,0,100,100xe", as segments and the vertices that they use.
#pragma once

#include "model/shape_geometry.h"
#include "runtime/wstr.h"

namespace wordml {

struct ShapePath {
    std::vector<PathSegment> segments;
    std::vector<Point> vertices;
};

// Stops at the first command that it does not know.
ShapePath ConvertVmlPath(WStrView text);

}  // namespace wordml
