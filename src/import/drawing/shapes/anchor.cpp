/*
 * Places one top-level drawing in the text and writes its final position and size to the host. The
 * kind must be settled before the host item is created, because it decides which character goes
 * into the story. The host shape then joins that item, and sizes may change from then on. Bounds
 * are collected here and reach the host only at the end. Nested shapes form a stack whose last
 * entry is the current one.
 */
#include "import/drawing/shapes/anchor.h"

#include <algorithm>

#include "common/unit_conversions.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/drawing/attributes/style_declarations.h"
#include "import/drawing/drawing_context.h"
#include "model/rotation.h"
#include "model/units.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// A drawing without a position in its style does not count as absolute, and so stays in the flow
// of the text.
bool IsPositionedAbsolutely(const XmlRoAttr& attributes) {
    return std::ranges::any_of(ParseStyleDeclarations(attributes), [](const StyleDeclaration& declaration) {
        return declaration.property == StyleProperty::Position && Equals(declaration.value, "absolute");
    });
}

// A bullet is never inline, whatever its kind, and a rectangle may be inline as a horizontal rule.
bool CanBeInline(bool bullet, bool rule, ShapeKind kind) {
    return !bullet && (IsInlineKind(kind) || (kind == ShapeKind::Rectangle && rule));
}

}  // namespace

Rect RotatedBounds(const IRShape& shape, Rect bounds) {
    const double degrees = NormalizeAngle(Fixed16ToFloat(shape.GetProperty(ShapeProp_Rotation)));
    if (!IsQuarterTurnAngle(SaturateTruncated(degrees), NegativeDiagonals::Upright)) return bounds;
    // The box turns about its centre. {0, 0, 300, 100} gives a shift of 150 - 50 = 100 and so
    // {100, -100, 200, 200}, which is 100 wide and 300 high. Turned again, the shift is -100 and
    // the first box comes back.
    const int32_t shift = SaturatingSub(bounds.Width() / 2, bounds.Height() / 2);
    const int32_t left = SaturatingAdd(bounds.left, shift);
    const int32_t top = SaturatingSub(bounds.top, shift);
    return {left, top, SaturatingAdd(left, bounds.Height()), SaturatingAdd(top, bounds.Width())};
}

RXmlAnchor::RXmlAnchor(RXmlImportContext& context, const XmlRoAttr& attributes, ShapeKind kind)
    : context_(context),
      inline_by_style_(!IsPositionedAbsolutely(attributes)),
      bullet_(attributes.FindBool(tok::o::bullet).value_or(false)),
      rule_(attributes.FindBool(tok::o::hr).value_or(false)) {
    TakeKind(kind);
}

// Has no effect on the text once CreateHostItem has run, as the character is written by then.
void RXmlAnchor::TakeKind(ShapeKind kind) {
    inline_ = inline_by_style_ && CanBeInline(bullet_, rule_, kind);
}

void RXmlAnchor::CreateHostItem() {
    RXmlStorySlot& story = context_.GetCurrentStory();
    const bool in_header =
        story.GetKind() == StoryKind::HeadersFooters || story.GetKind() == StoryKind::HeaderTextBoxes;
    layer_ = in_header ? ShapeLayer::HeadersFooters : ShapeLayer::Body;

    // The mark is opened before the character and closed after it, so that the range covers the
    // character the item is anchored to.
    const RangeMark mark = story.OpenRangeMark(inline_ ? RangeKind::InlineDrawing : RangeKind::FloatingDrawing);
    story.InsertChar(inline_ ? ch::kInlineDrawing : ch::kFloatingDrawing);
    IRRangeObject* range = story.CloseRangeMark(mark);
    item_ = range ? context_.GetDrawing().GetDocDrawing()->CreateAnchorItem(*range) : nullptr;
    // Without an item the later steps find no shape and do nothing.
    if (!item_) return;

    // The host's default decides, not the style: an aligned drawing keeps its offsets too.
    takes_horz_offset_ = item_->GetProperty(AnchorProp_HorzPosition) == AnchorHorzPosition::Absolute;
    takes_vert_offset_ = item_->GetProperty(AnchorProp_VertPosition) == AnchorVertPosition::Absolute;
    // Follows the style alone: a bullet without an absolute position gets this wrap type too,
    // although its character is the floating one.
    if (inline_by_style_) item_->SetProperty(AnchorProp_WrapType, AnchorWrapType::Inline);
}

// Needs the host shape, whose rotation tells which side is which; before there is one, the call is
// ignored. A side that is not given keeps its length.
void RXmlAnchor::SetSize(std::optional<int32_t> width, std::optional<int32_t> height) {
    const IRShape* shape = item_ ? item_->GetShape() : nullptr;
    if (!shape) return;

    // The sides are the shape's own, and the bounds of one that lies sideways are turned.
    Rect box = RotatedBounds(*shape, bounds_);
    if (width) box.right = SaturatingAdd(box.left, *width);
    if (height) box.bottom = SaturatingAdd(box.top, *height);
    // Turned back, since bounds_ holds the box as the shape lies.
    bounds_ = RotatedBounds(*shape, box);
}

void RXmlAnchor::SetPixelSize(std::optional<int32_t> width, std::optional<int32_t> height) {
    const IRShape* shape = item_ ? item_->GetShape() : nullptr;
    if (!shape) return;
    const Rect box = RotatedBounds(*shape, bounds_);
    const auto in_twips = [](std::optional<int32_t> pixels, int32_t side) -> std::optional<int32_t> {
        // The division drops the remainder: a side of 100 * kTwipsPerPixel + 1 still counts as 100
        // pixels and is left alone.
        if (!pixels || side / kTwipsPerPixel == *pixels) return std::nullopt;
        return TruncateToInt32(static_cast<double>(*pixels) * kTwipsPerPixel);
    };
    SetSize(in_twips(width, box.Width()), in_twips(height, box.Height()));
}

void RXmlAnchor::Finish() {
    const IRShape* shape = item_ ? item_->GetShape() : nullptr;
    if (!shape) return;
    // A drawing with no extent at all gets a width of 1. This comes before the bounds are read
    // below.
    if (bounds_.Width() == 0 && bounds_.Height() == 0) SetSize(1, std::nullopt);

    const ImportMode mode = context_.GetImportFlags().Mode();
    const bool turns_back = mode == ImportMode::WholeDocument || mode == ImportMode::Paste;
    // The shape stored its box turned, so a second turn restores the upright one. In the other
    // modes the host gets the turned box.
    const Rect bounds = turns_back ? RotatedBounds(*shape, bounds_) : bounds_;
    if (takes_horz_offset_) item_->SetProperty(AnchorProp_HorzOffset, bounds.left);
    // Offsets are written only where the host's position is absolute, as CreateHostItem found it.
    if (takes_vert_offset_) item_->SetProperty(AnchorProp_VertOffset, bounds.top);
    item_->SetWidth(bounds.Width());
    item_->SetHeight(bounds.Height());
}

RXmlShape& RXmlAnchor::PushShape(const XmlRoAttr& attributes, ShapeKind kind, const XmlRoAttr* shape_type) {
    // Taken before the new shape is added, as that one becomes the last. A list never moves its
    // elements, so the pointer stays good while deeper shapes come and go.
    RXmlShape* parent = shapes_.empty() ? nullptr : &shapes_.back();
    return shapes_.emplace_back(context_, *this, parent, attributes, kind, shape_type);
}

}  // namespace wordml
