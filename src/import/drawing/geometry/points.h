// The shapes that are given by points, v:line, v:polyline and v:curve, and v:arc, given by its angles. A number without
// a unit is taken as it stands, any other in twips.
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

// The path of a v:arc in the shape's coordinate space: the part of the ellipse in its box from its start angle to its
// end angle, clockwise from the top, stroked, and filled as the pie that it bounds.
WStr TraceArc(const XmlRoAttr& arc);

}  // namespace wordml
