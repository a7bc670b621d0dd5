// The path of a custom shape, such as "m0,0l100,0,100,100xe", as segments and the vertices that they use.
#pragma once

#include "model/shape_geometry.h"
#include "runtime/wstr.h"

namespace wordml {

struct ShapePath {
    std::vector<PathSegment> segments;
    std::vector<Point> vertices;
};

// Stops at the first command that it does not know. A relative step that cannot be added up here, because it or the
// point before it is a formula's result or an adjust value, becomes a formula of its own at the end of the list.
ShapePath ConvertVmlPath(WStrView text, std::vector<ShapeFormula>& formulas);

}  // namespace wordml
