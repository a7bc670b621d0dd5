/*
 * Turns the style attribute of a VML element into a list of typed declarations.
 * ParseStyleDeclarations works through the text from left to right, and TakeUntil shortens the
 * remaining text at each step. Each name is looked up in kStyleProperties, and each value goes
 * through TrimValue. Nothing is copied or judged here: a declaration is listed whatever its name
 * or value, and the reader of the list picks out the properties it knows.
 */
#include "import/drawing/attributes/style_declarations.h"

#include <algorithm>

#include "model/enum_name_map.h"

namespace wordml {
namespace {

// A property is recognised only once its spelling stands here beside its enumerator. The
// enumerators drop the prefixes mso- and v-, so near twins need care: rotation is Rotation, but
// mso-rotate is Rotate.
constexpr auto kStyleProperties = LoadEnumTable<StyleProperty>({
    {"position", StyleProperty::Position},
    {"left", StyleProperty::Left},
    {"top", StyleProperty::Top},
    {"margin-left", StyleProperty::MarginLeft},
    {"margin-top", StyleProperty::MarginTop},
    {"width", StyleProperty::Width},
    {"height", StyleProperty::Height},
    {"z-index", StyleProperty::ZIndex},
    {"visibility", StyleProperty::Visibility},
    {"rotation", StyleProperty::Rotation},
    {"flip", StyleProperty::Flip},
    {"mso-position-horizontal", StyleProperty::PositionHorizontal},
    {"mso-position-horizontal-relative", StyleProperty::PositionHorizontalRelative},
    {"mso-position-vertical", StyleProperty::PositionVertical},
    {"mso-position-vertical-relative", StyleProperty::PositionVerticalRelative},
    {"mso-left-percent", StyleProperty::LeftPercent},
    {"mso-top-percent", StyleProperty::TopPercent},
    {"mso-width-percent", StyleProperty::WidthPercent},
    {"mso-width-relative", StyleProperty::WidthRelative},
    {"mso-height-percent", StyleProperty::HeightPercent},
    {"mso-height-relative", StyleProperty::HeightRelative},
    {"mso-wrap-distance-left", StyleProperty::WrapDistanceLeft},
    {"mso-wrap-distance-top", StyleProperty::WrapDistanceTop},
    {"mso-wrap-distance-right", StyleProperty::WrapDistanceRight},
    {"mso-wrap-distance-bottom", StyleProperty::WrapDistanceBottom},
    {"mso-wrap-style", StyleProperty::WrapStyle},
    {"layout-flow", StyleProperty::LayoutFlow},
    {"mso-layout-flow-alt", StyleProperty::LayoutFlowAlt},
    {"mso-next-textbox", StyleProperty::NextTextbox},
    {"mso-fit-shape-to-text", StyleProperty::FitShapeToText},
    {"mso-fit-text-to-shape", StyleProperty::FitTextToShape},
    {"mso-rotate", StyleProperty::Rotate},
    {"v-text-anchor", StyleProperty::TextAnchor},
    {"font-family", StyleProperty::FontFamily},
    {"font-size", StyleProperty::FontSize},
    {"font-weight", StyleProperty::FontWeight},
    {"font-style", StyleProperty::FontStyle},
    {"font-variant", StyleProperty::FontVariant},
    {"text-decoration", StyleProperty::TextDecoration},
    {"mso-text-shadow", StyleProperty::TextShadow},
    {"v-rotate-letters", StyleProperty::RotateLetters},
    {"v-same-letter-heights", StyleProperty::SameLetterHeights},
    {"v-text-align", StyleProperty::TextAlign},
    {"v-text-kern", StyleProperty::TextKern},
    {"v-text-reverse", StyleProperty::TextReverse},
    {"v-text-spacing", StyleProperty::TextSpacing},
    {"v-text-spacing-mode", StyleProperty::TextSpacingMode},
});

// Takes white space and both kinds of quotes off either end, in any mixture, and leaves those
// inside: ' "Arial Black" ' becomes 'Arial Black'. A value of nothing but padding ends up empty,
// which is why both loops test for that before they look at a character.
WStrView TrimValue(WStrView value) {
    const auto is_padding = [](char16_t unit) { return IsSpace(unit) || unit == u'\'' || unit == u'"'; };
    while (!value.empty() && is_padding(value.front())) value.remove_prefix(1);
    while (!value.empty() && is_padding(value.back())) value.remove_suffix(1);
    return value;
}

}  // namespace

std::vector<StyleDeclaration> ParseStyleDeclarations(const XmlRoAttr& element) {
    WStrView style = element.FindText(tok::v::style).value_or(u"");
    std::vector<StyleDeclaration> declarations;
    // An upper bound, as every declaration but the last uses up a semicolon: "left:1;top:2" has
    // one semicolon and two declarations.
    if (!style.empty()) declarations.reserve(std::ranges::count(style, u';') + 1);
    while (!style.empty()) {
        // The name has to be taken first, since that moves the text past the colon to where the
        // value starts. A further colon then belongs to the value.
        const WStrView name = TrimSpaces(TakeUntil(style, u':'));
        const WStrView value = TrimValue(TakeUntil(style, u';'));
        // A repeated name gives a second entry, so a reader that sets properties in list order
        // lets the later one win.
        declarations.push_back({LookupEnumValue(kStyleProperties, name), value});
    }
    return declarations;
}

}  // namespace wordml
