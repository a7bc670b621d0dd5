/*
 * Answers the VML model's questions from the export context. During conversion it fills in a
 * shape's number name, text box, object, control, rule and anchor; during writing it passes
 * elements and attributes to the context's writer and adds the binary parts and the text box. What
 * the first phase leaves unset in the VML shape, the second leaves out. Writing a text box starts
 * a range export of its story, inside the shape that is still being written.
 */
#include "export/content/drawing/drawing_client.h"

#include <algorithm>
#include <cmath>

#include "common/shape_helpers.h"
#include "common/unit_conversions.h"
#include "export/content/drawing/anchor_interpreter.h"
#include "export/content/drawing/binary_parts.h"
#include "export/content/drawing/ole_objects.h"
#include "export/content/drawing/shape_names.h"
#include "export/content/drawing/shape_rect.h"
#include "export/content/text/range_exporter.h"
#include "export/core/export_context.h"
#include "export/core/field_state.h"
#include "hostapi/range_objects.h"
#include "runtime/numbers.h"
#include "vml/value_text.h"

namespace wordml {
namespace {

using Insets = std::array<vml::MUnit, 4>;

// This order is also that of the values in the inset attribute.
constexpr std::array kInsets = {TextboxProp_InsetLeft, TextboxProp_InsetTop, TextboxProp_InsetRight,
                                TextboxProp_InsetBottom};

// Gives nothing when all four insets have their defaults, and WriteTextbox then omits the
// attribute. If even one differs, all four are returned, because the attribute lists them by
// position.
std::optional<Insets> ReadInsets(const IRShape& shape) {
    const auto is_default = [&](IntProp inset) {
        return shape.GetProperty(inset) == IntProp::Unwrap(GetShapePropSchema().GetDefault(inset));
    };
    if (std::ranges::all_of(kInsets, is_default)) return std::nullopt;

    Insets insets;
    std::ranges::transform(kInsets, insets.begin(), [&](IntProp inset) {
        return vml::MUnit{static_cast<double>(shape.GetProperty(inset)), vml::MeasureUnitType::Emu};
    });
    return insets;
}

// In the shortest form that reads back as the same EMU.
std::string FormatInsets(const Insets& insets) {
    std::string text;
    for (const vml::MUnit& inset : insets) {
        if (!text.empty()) text += ',';
        // The way through points can leave a fraction: 91440 EMU are 7.2 points, and multiplying
        // back may land just below 91440. Rounding first keeps the truncation from losing one EMU.
        text += vml::FormatEmu(SaturateTruncated(std::round(LengthToPoints(inset).value_or(0) * kEmuPerPoint)));
    }
    return text;
}

void SetupHorizontalRule(IRShape& shape, vml::RVmlShape& vml_shape) {
    const IRShapeTextBox& text = shape.GetTextObject();
    if (!text.IsHorizontalRule()) return;

    vml::RVmlHorizontalRule& rule = vml_shape.rule.emplace();
    rule.standard = text.IsStandardRule();
    rule.no_shade = text.IsRuleNoShade();
    // Width and alignment belong to the anchor's frame. A full width, left alignment or a missing
    // frame leaves the fields unset.
    if (const IRAnchorItem* frame = AnchorFrameOf(shape)) {
        if (frame->GetRuleWidth() != kFullRuleWidth) rule.percentage = frame->GetRuleWidth();
        if (frame->GetRuleAlignment() != RuleAlign::Left) rule.align = frame->GetRuleAlignment();
    }
}

// The import gives a shape in line with the text such a field where its w10:wrap said so, as Word does, unless the
// shape stands in the line by its nature.
bool IsInShapeField(IRShape& shape, const RXmlFieldState& fields) {
    if (IsInlineKind(shape.GetShapeType()) || shape.GetTextObject().IsHorizontalRule()) return false;
    // The code may begin with a blank or directly with the keyword, so both forms are tried.
    return fields.FindObjectFieldCode(u" SHAPE").has_value() || fields.FindObjectFieldCode(u"SHAPE").has_value();
}

}  // namespace

// Every shape takes a number of the export's sequence, though its name has that of the host's table.
WStr RXmlDgClientInterpret::GetShapeInfo(IRShape& shape) {
    // Called for its effect on the sequence alone; the number itself is not used here.
    context_.GetIdCounters().shapes.IdOf(shape.GetShapeKey());
    return context_.GetShapeNames().GetName(shape);
}

// The caller must have set vml_shape.id already: PrepareOleData and PrepareControl copy it as the
// shape ID by which the object's element refers back to this shape.
void RXmlDgClientInterpret::PrepareShape(IRShape& shape, vml::RVmlShape& vml_shape) {
    vml_shape.spid = context_.GetShapeNames().GetNumberName(shape);
    SetupTextBox(shape, vml_shape);
    PrepareOleData(shape, vml_shape);
    PrepareControl(shape, vml_shape, context_.GetMediaPool());
    SetupHorizontalRule(shape, vml_shape);
}

void RXmlDgClientInterpret::InterpretAnchor(IRShape& shape, vml::RVmlShape& vml_shape) {
    InterpretShapeAnchor(shape, context_.GetDocument(), vml_shape);
    // InterpretShapeAnchor has to run first, as it supplies the anchor tested here. A shape
    // without an anchor of its own has none, and for other kinds of wrapping the field state is
    // not consulted.
    if (vml_shape.anchor && vml_shape.anchor->wrap_type == AnchorWrapType::Inline) {
        vml_shape.anchor->wrap_stated = IsInShapeField(shape, context_.GetFieldState());
    }
}

BagPtr RXmlDgClientInterpret::GetDefaultShapeProperties() {
    BagPtr properties = PropBagCreate(GetShapePropSchema());
    if (const auto* drawing = Query<IRDocDrawing>(context_.GetDocument())) drawing->FillShapeDefaults(properties);
    return properties;
}

void RXmlDgClientInterpret::SetupTextBox(IRShape& shape, vml::RVmlShape& vml_shape) {
    // A shape that shows an object gets no text box, and WriteTextbox returns at once for it.
    if (FindShapeObject(shape, context_.GetDocument())) return;

    const IRShapeTextBox& text = shape.GetTextObject();
    vml::RVmlZorTextBox& box = vml_shape.text_box.emplace();
    box.insets = ReadInsets(shape);
    box.style = vml::RVmlTextBoxStyle::FromProperties(shape.GetProperties());
    // Linked boxes form a chain. Each names its successor in the style, so a next box called Box2
    // gives "#Box2", while is_linked marks a box that continues an earlier one.
    if (IRShape* next = text.GetNextLinked()) {
        box.style.next_text_box_id = u'#' + context_.GetShapeNames().GetName(*next);
    }
    box.is_linked = text.GetPreviousLinked() != nullptr;

    vml_shape.style.text_anchor = box.style.text_anchor;
    const TextboxWrap wrap = shape.GetProperty(ShapeProp_TextWrap);
    // Square is left unstated, so the style names only a wrap that differs from it.
    if (wrap != TextboxWrap::Square) vml_shape.style.wrap_style = wrap;
    // Only the range is kept here; its text is exported when WriteTextbox runs.
    if (const IRRangeObject* story = text.GetStory()) vml_shape.text = story->GetRange();
}

void RXmlDgClientInterpret::StartElement(std::string_view name) {
    context_.GetWriter().StartElement(name);
}

void RXmlDgClientInterpret::WriteAttribute(std::string_view name, WStrView value) {
    context_.GetWriter().WriteStringAttr(name, value);
}

void RXmlDgClientInterpret::EndElement(std::string_view name) {
    context_.GetWriter().EndElement(name);
}

// A control's part goes last, where a reader looks for it.
void RXmlDgClientInterpret::WriteBinData(const vml::RVmlShape& shape) {
    WritePictureParts(shape.blips, context_);
    if (shape.ocx_part) WriteBinaryPart(shape.ocx_part->name, shape.ocx_part->bytes, context_.GetWriter());
}

void RXmlDgClientInterpret::WriteTextbox(const vml::RVmlShape& shape) {
    if (!shape.text_box) return;
    const vml::RVmlZorTextBox& box = *shape.text_box;
    const WStr style = box.style.ToTextBoxString();
    // A box that continues another counts as having content although its own range is empty. It
    // gets an empty w:txbxContent, so that its place in the chain shows in the output.
    const bool has_content = !shape.text.IsEmpty() || box.is_linked;
    // With no content, insets or style, the element would say nothing and is left out.
    if (!has_content && !box.insets && style.empty()) return;

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("v:textbox", [&] {
        if (box.insets) writer.WriteNarrowAttr("inset", FormatInsets(*box.insets));
        if (!style.empty()) writer.WriteStringAttr("style", style);
        if (!has_content) return;
        writer.WriteElement("w:txbxContent", [&] {
            if (!shape.text.IsEmpty()) RXmlRangeExporter(context_).ExportRange(shape.text);
        });
    });
}

}  // namespace wordml
