/*
 * Fills the anchor and the placement part of the style of a VML shape from the host's shape and
 * its anchor. The properties are first gathered into one anchor record, which the document's
 * layout may then replace with a plain position on the page; the style is derived from the record
 * after that, so the order matters. Size, overlap, cell placement and wrap polygon are set for
 * inline shapes too, while position, relative size, distances and z-index are for floating ones.
 */
#include "export/content/drawing/anchor_interpreter.h"

#include "export/content/drawing/shape_rect.h"
#include "hostapi/doc_layout.h"
#include "hostapi/drawing.h"
#include "model/units.h"

namespace wordml {
namespace {

using vml::RVmlShapeStyle;
using vml::RVmlZorAnchorInfo;

// A z-index is the shape's rank, counted from this level in front of the text or from as far behind it, in steps.
constexpr int64_t kTextLevel = 0x3C000;
// With a relative height of 1, a shape in front of the text gets (245760 + 1) * 1024 = 251659264,
// and one behind it (-245760 + 1) * 1024 = -251657216.
constexpr int64_t kZIndexStep = 1024;

// The rectangle comes from the shape itself, everything else from its anchor.
RVmlZorAnchorInfo FillAnchorInfo(IRShape& shape, const IRAnchorItem& frame) {
    const AnchorWrapType wrap_type = frame.GetProperty(AnchorProp_WrapType);
    return {
        .rect = ShapeRectOf(shape),
        .horz_position = frame.GetProperty(AnchorProp_HorzPosition),
        .vert_position = frame.GetProperty(AnchorProp_VertPosition),
        .horz_base = frame.GetProperty(AnchorProp_HorzBase),
        .vert_base = frame.GetProperty(AnchorProp_VertBase),
        .left_percent = frame.GetProperty(AnchorProp_LeftPercent),
        .top_percent = frame.GetProperty(AnchorProp_TopPercent),
        .wrap_type = wrap_type,
        .wrap_side = frame.GetProperty(AnchorProp_WrapSide),
        .locked = frame.GetProperty(AnchorProp_AnchorLock),
    };
}

// ---- Positions that the format's first readers do not know: in percent, or from one of the margins

bool NeedsLayout(const RVmlZorAnchorInfo& anchor) {
    // Relies on the order of the enumerators: whatever lies between the two ends of a range counts
    // as a margin base, so a new enumerator put there is included.
    return anchor.left_percent != kNoAnchorPercent || anchor.top_percent != kNoAnchorPercent ||
           (anchor.horz_base >= AnchorHorzBase::LeftMargin && anchor.horz_base <= AnchorHorzBase::OuterMargin) ||
           (anchor.vert_base >= AnchorVertBase::TopMargin && anchor.vert_base <= AnchorVertBase::OuterMargin);
}

int32_t RoundToTwips(float points) {
    // Rounds halves away from zero, since the conversion truncates: 25.2 twips become 25 and -25.6
    // become -26.
    return SaturateTruncated(static_cast<double>(points) * kTwipsPerPoint + (points > 0 ? 0.5 : -0.5));
}

// Without a layout such a position is written as it is, which is better than none.
void ApplyLayoutPosition(IRShape& shape, IRDocument& document, RVmlZorAnchorInfo& anchor) {
    auto* layout = Query<IRDocLayout>(document);
    // The layout is asked just for positions that need it. No layout, no need and no answer all
    // end in an empty position, which leaves the anchor untouched.
    const auto position = layout && NeedsLayout(anchor) ? layout->GetShapeLayout(shape) : std::nullopt;
    if (!position) return;

    // Moved to the origin first, so that the old offset, which was counted from another base, does
    // not add to the new one; the size stays.
    anchor.rect = Rect{0, 0, anchor.rect.Width(), anchor.rect.Height()}.Offset(RoundToTwips(position->x),
                                                                               RoundToTwips(position->y));
    // The rectangle now counts from the page, so alignment, bases and percentages must all go with
    // it. A percentage left behind would still reach the style and contradict the new offset.
    anchor.horz_position = AnchorHorzPosition::Absolute;
    anchor.vert_position = AnchorVertPosition::Absolute;
    anchor.horz_base = AnchorHorzBase::Page;
    anchor.vert_base = AnchorVertBase::Page;
    anchor.left_percent = anchor.top_percent = kNoAnchorPercent;
}

// ---- The style

template <class T>
std::optional<T> Unless(T value, T unset) {
    // Used to leave a property out of the style when it has the value that its absence stands for.
    return value != unset ? std::optional(value) : std::nullopt;
}

void SetPosition(const RVmlZorAnchorInfo& anchor, RVmlShapeStyle& style) {
    style.absolute = true;
    // The offset is carried by the margins, so left itself stays at 0.
    style.left = 0;
    style.horz_base = Unless(anchor.horz_base, AnchorHorzBase::Text);
    style.vert_base = Unless(anchor.vert_base, AnchorVertBase::Text);
    style.horz_position = Unless(anchor.horz_position, AnchorHorzPosition::Absolute);
    style.vert_position = Unless(anchor.vert_position, AnchorVertPosition::Absolute);
    // An offset is written just where no alignment is. Absolute has become an empty position
    // above, so a centred shape gets no left margin but one at a fixed place does.
    if (!style.horz_position) style.margin_left = anchor.rect.left;
    if (!style.vert_position) style.margin_top = anchor.rect.top;
}

void SetRelativeSize(const IRAnchorItem& frame, RVmlShapeStyle& style) {
    style.width_base = frame.GetProperty(AnchorProp_WidthBase);
    style.height_base = frame.GetProperty(AnchorProp_HeightBase);
    // A percentage of 0 means that the size is not relative, and is left out; the bases are
    // written in either case.
    style.width_percent = Unless(frame.GetProperty(AnchorProp_WidthPercent), 0);
    style.height_percent = Unless(frame.GetProperty(AnchorProp_HeightPercent), 0);
}

int32_t GetZIndex(const IRAnchorItem& frame) {
    const int64_t level = frame.GetProperty(AnchorProp_BehindText) ? -kTextLevel : kTextLevel;
    // Worked out in 64 bits and then limited, as the multiplication by 1024 could leave the range
    // of 32 bits.
    return Saturate((level + frame.GetRelativeHeight()) * kZIndexStep);
}

// Where the text comes near, and on the other sides where the document gave them, so that they are there when the
// wrapping changes.
void SetDistances(const IRAnchorItem& frame, AnchorWrapType wrap, RVmlShapeStyle& style) {
    using enum AnchorWrapType;
    const auto distance = [&frame](IntProp prop, bool near_text) -> std::optional<int32_t> {
        // GetProperty gives a value in any case, FindProperty just one that the document holds.
        return near_text ? frame.GetProperty(prop) : frame.FindProperty(prop);
    };
    // Tight wrapping, for example, writes left and right in any case, but top and bottom just
    // where they were given; for TopAndBottom it is the other way round.
    const bool beside = wrap == Square || wrap == Tight || wrap == Through;
    const bool above = wrap == Square || wrap == TopAndBottom;
    style.distance_left = distance(AnchorProp_DistanceLeft, beside);
    style.distance_right = distance(AnchorProp_DistanceRight, beside);
    style.distance_top = distance(AnchorProp_DistanceTop, above);
    style.distance_bottom = distance(AnchorProp_DistanceBottom, above);
}

void InterpretFloatingAnchor(const IRAnchorItem& frame, const RVmlZorAnchorInfo& anchor, vml::RVmlShape& shape) {
    SetPosition(anchor, shape.style);
    SetRelativeSize(frame, shape.style);
    SetDistances(frame, anchor.wrap_type, shape.style);
    shape.style.z_index = GetZIndex(frame);
}

// A shape in line with the text keeps them too, as the document gave them, though they change nothing there.
void InterpretPlacement(const IRAnchorItem& frame, vml::RVmlShape& shape) {
    shape.allow_overlap = frame.GetProperty(AnchorProp_AllowOverlap);
    shape.allow_in_cell = frame.GetProperty(AnchorProp_AllowInCell);
    const std::span<const Point> polygon = frame.GetWrapPolygon();
    shape.wrap_coordinates.assign(polygon.begin(), polygon.end());
}

}  // namespace

void InterpretShapeAnchor(IRShape& shape, IRDocument& document, vml::RVmlShape& vml_shape) {
    // A shape that has an anchor owner is treated as having no anchor of its own, and its VML
    // shape is left as it was, with no anchor record.
    const IRAnchorItem* frame = shape.GetAnchorOwner() ? nullptr : shape.GetAnchor();
    if (!frame) return;

    // A reference to the record inside the VML shape, so what ApplyLayoutPosition changes is both
    // what is stored and what the style is made from.
    RVmlZorAnchorInfo& anchor = vml_shape.anchor.emplace(FillAnchorInfo(shape, *frame));
    ApplyLayoutPosition(shape, document, anchor);
    vml_shape.style.width = anchor.rect.Width();
    vml_shape.style.height = anchor.rect.Height();
    // Read after the layout has been applied, which clears both percentages when it supplies a
    // position.
    vml_shape.style.left_percent = Unless(anchor.left_percent, kNoAnchorPercent);
    vml_shape.style.top_percent = Unless(anchor.top_percent, kNoAnchorPercent);
    if (anchor.wrap_type != AnchorWrapType::Inline) InterpretFloatingAnchor(*frame, anchor, vml_shape);
    InterpretPlacement(*frame, vml_shape);
}

}  // namespace wordml
