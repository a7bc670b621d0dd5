// The shapes that are given by points: v:line, v:polyline and v:curve. A number without a unit is taken as it stands,
// any other in twips.
#pragma once

#include "model/rect.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// From the left top to the right bottom.
Rect ReadLinePoints(const XmlRoAttr& line);

struct Polyline {
    Rect bounds;
    WStr path;  // measured from the corner of the bounds
};

Polyline ReadPolylinePoints(WStrView points);

// A single Bezier curve from its start through its two control points to its end.
Polyline ReadCurvePoints(const XmlRoAttr& curve);

}  // namespace wordml
