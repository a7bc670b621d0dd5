/*
 * Works out a shape's rectangle by going up through its groups. A shape without a parent takes
 * size and offset from its anchor; a child is scaled by the ratio of the group's rectangle to its
 * coordinate space, then shifted for the group's rotation. The group's rectangle comes from
 * ShapeRectOf again, so nested groups are resolved from the outside in. A child's result is
 * relative to the group's corner, as the group's own offset is not added.
 */
#include "export/content/drawing/shape_rect.h"

#include <cmath>

#include "common/shape_helpers.h"
#include "model/units.h"

namespace wordml {
namespace {

// How far the point moves when it is rotated about the origin, with half a twip added to be truncated.
Point RotateOffset(double x, double y, double degrees) {
    // At 90 degrees (-100, -100) lands on (100, -100), so the result is (200, 0).
    const double angle = degrees * kPi / kHalfTurn;
    return {SaturateTruncated(x * std::cos(angle) - y * std::sin(angle) - x + 0.5),
            SaturateTruncated(x * std::sin(angle) + y * std::cos(angle) - y + 0.5)};
}

// The origin of the group's coordinate space is not taken off.
Rect ShapeRectInGroup(const IRShape& shape, IRShape& group) {
    const Rect* child = shape.FindProperty(ShapeProp_ChildRect);
    const Rect space = group.GetCoordinateRect();
    // Also keeps the divisions below from a zero width or height.
    if (!child || space.Width() <= 0 || space.Height() <= 0) return {};

    const Rect outer = ShapeRectOf(group);
    const double scale_x = static_cast<double>(outer.Width()) / space.Width();
    const double scale_y = static_cast<double>(outer.Height()) / space.Height();
    const Rect rect{SaturateTruncated(child->left * scale_x), SaturateTruncated(child->top * scale_y),
                    SaturateTruncated(child->right * scale_x), SaturateTruncated(child->bottom * scale_y)};

    // The distance from the group's center to the child's: 200 to 600 in a width of 2000 gives
    // (800 - 2000) / 2 = -600. The sum is taken in 64 bits because two large coordinates can
    // exceed 32.
    const int32_t off_center_x = Saturate((int64_t{rect.left} + rect.right - outer.Width()) / 2);
    const int32_t off_center_y = Saturate((int64_t{rect.top} + rect.bottom - outer.Height()) / 2);
    const Point shift = RotateOffset(off_center_x, off_center_y, GroupRotationOf(group));
    return rect.Offset(shift.x, shift.y);
}

}  // namespace

IRAnchorItem* AnchorFrameOf(IRShape& shape) {
    IRShape* owner = shape.GetAnchorOwner();
    return (owner ? *owner : TopLevelShapeOf(shape)).GetAnchor();
}

Rect ShapeRectOf(IRShape& shape) {
    if (IRShape* group = shape.GetParent()) return ShapeRectInGroup(shape, *group);
    const IRAnchorItem* frame = AnchorFrameOf(shape);
    if (!frame) return {};
    return Rect{0, 0, frame->GetWidth(), frame->GetHeight()}.Offset(frame->GetProperty(AnchorProp_HorzOffset),
                                                                    frame->GetProperty(AnchorProp_VertOffset));
}

}  // namespace wordml
