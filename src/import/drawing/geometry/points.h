// The shapes that are given by points: v:line and v:polyline. A number without a unit is taken as it stands, any other
// in twips.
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

}  // namespace wordml
