/*
 * Turns the style of a shape and that of its text box into the text of their `style` attributes.
 * Numbers are written from tables that pair a property with a member, and enumerations from tables
 * of words, both into an RVmlStyleText that puts in the separators. A value that is not set, or
 * that has no word, leaves no trace in the text. The order of the calls and of the table rows is
 * the order of the declarations.
 */
#include "vml/shape_style.h"

#include "model/shape_props.h"
#include "model/units.h"
#include "vml/anchor_words.h"
#include "vml/element.h"
#include "vml/shape_words.h"
#include "vml/value_text.h"

namespace wordml::vml {
namespace {

using Style = RVmlShapeStyle;

// Points to a member of the style and not to a value, so one constant table serves every shape.
struct NumberRule {
    std::string_view property;
    std::optional<int32_t> Style::*member;
};

// Kept apart from the other lengths because the unit of these depends on whether the shape is in a
// group.
constexpr NumberRule kBox[] = {
    {"left", &Style::left},
    {"top", &Style::top},
    {"margin-left", &Style::margin_left},
    {"margin-top", &Style::margin_top},
    {"width", &Style::width},
    {"height", &Style::height},
};

constexpr NumberRule kDistances[] = {
    {"mso-wrap-distance-left", &Style::distance_left},
    {"mso-wrap-distance-top", &Style::distance_top},
    {"mso-wrap-distance-right", &Style::distance_right},
    {"mso-wrap-distance-bottom", &Style::distance_bottom},
};

constexpr NumberRule kPlainNumbers[] = {
    {"z-index", &Style::z_index},
    {"mso-left-percent", &Style::left_percent},
    {"mso-top-percent", &Style::top_percent},
    {"mso-width-percent", &Style::width_percent},
    {"mso-height-percent", &Style::height_percent},
};

void AddNumbers(RVmlStyleText& text, const Style& style, std::span<const NumberRule> rules, ValueFormat format) {
    for (const auto& [property, member] : rules) {
        // Tests whether the number is set, not whether it is 0: a z-index of 0 is written, a
        // missing one is not.
        if (style.*member) text.Add(property, format(*(style.*member)));
    }
}

template <class T, size_t N>
void AddWord(RVmlStyleText& text, std::string_view property, const REnumNameMap<T, N>& words, std::optional<T> value) {
    // A value that the table lacks gives an empty word, and RVmlStyleText::Add then leaves the
    // whole declaration out.
    if (value) text.Add(property, LookupEnumName(words, *value));
}

constexpr std::string_view FlipText(bool x, bool y) {
    return x && y ? "x y" : x ? "x" : y ? "y" : "";
}

// VML has fewer flows than a host.
constexpr TextboxFlow MapTextFlow(TextboxFlow flow) {
    using enum TextboxFlow;
    // TopToBottom, BottomToTop and Vertical all end as Vertical, so the result alone does not tell
    // the direction; FromProperties keeps BottomToTop separately.
    switch (flow) {
        case TopToBottom:
        case BottomToTop:
        case Vertical: return Vertical;
        case HorizontalIdeographic: return HorizontalIdeographic;
        case TopToBottomIdeographic:
        case VerticalIdeographic: return VerticalIdeographic;
        default: return Horizontal;
    }
}

// An anchor for which VML has no word falls back to Top, so that a later AddWord does not meet a
// value it cannot write.
constexpr TextboxAnchor MapTextAnchor(TextboxAnchor anchor) {
    return LookupEnumName(kTextAnchors, anchor).empty() ? TextboxAnchor::Top : anchor;
}

}  // namespace

WStr RVmlShapeStyle::ToString() const {
    RVmlStyleText text;
    if (absolute) text.Add("position", "absolute");
    // Inside a group the box is in the group's own coordinates, which are bare numbers; outside it
    // is in twips and is written as a length.
    AddNumbers(text, *this, kBox, in_group ? FormatInteger : FormatTwips);
    if (rotation != 0) text.Add("rotation", FormatDecimal(rotation));
    // Without a flip the text is empty and no declaration is added.
    text.Add("flip", FlipText(flip_x, flip_y));
    AddNumbers(text, *this, kPlainNumbers, FormatInteger);
    if (hidden) text.Add("visibility", "hidden");
    // Any wrap other than None is written as "square".
    if (wrap_style) text.Add("mso-wrap-style", wrap_style == TextboxWrap::None ? "none" : "square");
    AddNumbers(text, *this, kDistances, FormatTwips);
    AddWord(text, "mso-position-horizontal", kHorzPositions, horz_position);
    AddWord(text, "mso-position-horizontal-relative", kHorzBases, horz_base);
    AddWord(text, "mso-position-vertical", kVertPositions, vert_position);
    AddWord(text, "mso-position-vertical-relative", kVertBases, vert_base);
    AddWord(text, "mso-width-relative", kWidthBases, width_base);
    AddWord(text, "mso-height-relative", kHeightBases, height_base);
    AddWord(text, "v-text-anchor", kTextAnchors, text_anchor);
    return text.Take();
}

// Top and Horizontal are the defaults and stay unset, so ToTextBoxString writes nothing for them.
// The id of the next text box is not among the properties and has to be set by the caller.
RVmlTextBoxStyle RVmlTextBoxStyle::FromProperties(const BagPtr& properties) {
    RVmlTextBoxStyle style;
    const TextboxAnchor anchor = PropBagGetValue(properties, TextboxProp_TextAnchor);
    if (anchor != TextboxAnchor::Top) style.text_anchor = MapTextAnchor(anchor);
    const TextboxFlow flow = PropBagGetValue(properties, TextboxProp_LayoutFlow);
    if (flow != TextboxFlow::Horizontal) style.layout_flow = MapTextFlow(flow);
    // Keeps what MapTextFlow loses: BottomToTop is stored as flow Vertical with BottomToTop as the
    // alternative, while TopToBottom is stored as Vertical alone.
    if (flow == TextboxFlow::BottomToTop) style.layout_flow_alt = flow;
    style.fit_shape_to_text = PropBagGetValue(properties, TextboxProp_FitShapeToText);
    style.fit_text_to_shape = PropBagGetValue(properties, TextboxProp_FitTextToShape);
    style.quarter_turns = PropBagGetValue(properties, TextboxProp_Rotate);
    return style;
}

// The alternative flow must follow the flow, which it overrides.
WStr RVmlTextBoxStyle::ToTextBoxString() const {
    RVmlStyleText text;
    AddWord(text, "layout-flow", kLayoutFlows, layout_flow);
    AddWord(text, "mso-layout-flow-alt", kLayoutFlows, layout_flow_alt);
    text.Add("mso-next-textbox", next_text_box_id);
    if (fit_shape_to_text) text.Add("mso-fit-shape-to-text", "t");
    if (fit_text_to_shape) text.Add("mso-fit-text-to-shape", "t");
    // Stored as a count of quarter turns but written as an angle, so 3 becomes three times
    // kQuarterTurn. The multiplication saturates, as the count comes from a property and may be of
    // any size.
    if (quarter_turns != 0) text.Add("mso-rotate", FormatInteger(SaturatingMul(quarter_turns, kQuarterTurn)));
    AddWord(text, "v-text-anchor", kTextAnchors, text_anchor);
    return text.Take();
}

}  // namespace wordml::vml
