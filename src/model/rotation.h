// Rotated boxes. The box of a shape that lies more or less on its side is stated turned by a quarter about its centre.
#pragma once

#include "model/rect.h"

namespace wordml {

// Into [0, 360).
double NormalizeAngle(double degrees);

// Whether -45 and -225 degrees, and their like, count as sideways. 315 and 135 degrees never do.
enum class NegativeDiagonals { Sideways, Upright };

bool IsQuarterTurnAngle(int32_t degrees, NegativeDiagonals diagonals);

// Exchanges width and height about the centre when the angle is sideways.
Rect RotateBoundsQuarterTurn(int32_t degrees, Rect bounds, NegativeDiagonals diagonals);

// Whether a host keeps the box of a shape in a group turned. A group's box is turned when it lies on its side, and any
// child's on a negative diagonal; the two turns cancel.
bool IsChildRectTurned(int32_t degrees, bool is_group);

// The width that a box takes up when it is rotated by whole degrees. A negative side counts as 0.
int32_t RotatedExtent(int32_t degrees, int32_t width, int32_t height);

}  // namespace wordml
