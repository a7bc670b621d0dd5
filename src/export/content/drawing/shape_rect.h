// Where a shape lies and how large it is, in twips, also inside groups that are scaled and rotated.
#pragma once

#include "model/rect.h"

namespace wordml {

class IRAnchorItem;
class IRShape;

// The anchor that places the shape, which for a shape in a group is the group's. Null when it stands nowhere.
IRAnchorItem* AnchorFrameOf(IRShape& shape);

// Empty for a shape that stands nowhere, and in a group without a coordinate space.
Rect ShapeRectOf(IRShape& shape);

}  // namespace wordml
