/*
 * Turns the attributes of border and shading elements into records and property values. Colours
 * all pass through one parser that knows digits and names; its callers add the meaning of "auto"
 * and the form wanted, opaque colour or ColorRef. A colour that can't be read gives nothing, so
 * shading leaves that property unset and a border keeps its initial colour.
 */
#include "import/text/formatting/border_parsers.h"

#include "common/border_words.h"
#include "common/unit_conversions.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// Some programs write a colour's name where the format has its digits: "red" is red, not black.
std::optional<uint32_t> ParseRgb(WStrView text) {
    WStrView digits = text;
    // Digits count only if they make up the whole text: "12xy" has a rest, so it is looked up as a
    // name instead.
    if (const auto rgb = TakeUInt32(digits, 16); rgb && digits.empty()) return *rgb & kRgbMask;
    return FindEnumValueIgnoringCase(vml::kColorNames, text);
}

}  // namespace

std::optional<Color> ParseHexColorOrAuto(WStrView text, Color auto_value) {
    if (EqualsIgnoreCase(text, "auto")) return auto_value;
    const auto rgb = ParseRgb(text);
    return rgb ? std::optional(kOpaque | *rgb) : std::nullopt;
}

std::optional<ColorRef> ParseColorRef(WStrView text) {
    if (EqualsIgnoreCase(text, "auto")) return kAutoColorRef;
    const auto rgb = ParseRgb(text);
    // A ColorRef has red in its low byte, so "FF0000" becomes 0x0000FF.
    return rgb ? std::optional(SwapRedAndBlue(*rgb)) : std::nullopt;
}

std::optional<RXmlColorRecord> FindColor(const XmlRoAttr& element, Token attribute, Color auto_value) {
    // A missing attribute is read as empty text, which is neither "auto" nor a colour.
    const auto color = ParseHexColorOrAuto(element.FindText(attribute).value_or(u""), auto_value);
    return color ? std::optional(RXmlColorRecord{*color}) : std::nullopt;
}

void ParseShadingElement(const XmlRoAttr& element, const ShadingProps& props, BagPtr& bag) {
    if (const auto color = FindColor(element, tok::w::color, kAutoLineColor)) PropBagSet(bag, props.color, *color);
    const auto pattern = element.FindText(tok::w::val);
    PropBagSetIfPresent(bag, props.pattern, pattern ? FindEnumValue(kShadingPatterns, *pattern) : std::nullopt);
    if (const auto fill = FindColor(element, tok::w::fill, kAutoFillColor)) PropBagSet(bag, props.fill, *fill);
}

RXmlBorderRecord ParseBorder(const XmlRoAttr& element) {
    const int32_t eighth_points = element.FindUnsigned(tok::w::sz).value_or(0);
    RXmlBorderRecord border;
    border.SetKind(element.FindEnum(tok::w::val, kBorderKinds).value_or(BorderKind::None));
    border.color = FindColor(element, tok::w::color, kAutoLineColor).value_or(border.color);
    // A size of 4, half a point, gives 10 twips; 5 gives 12, as the fraction is cut off.
    border.width = EighthPointsToTwips(eighth_points);
    const int32_t space = PointsToTwips(element.FindUnsigned(tok::w::space).value_or(0));
    // The field has 16 bits: 4000 points would be 80000 twips and are held at 65535, where a plain
    // cast would wrap to 14464.
    border.space = static_cast<uint16_t>(std::min<int32_t>(space, UINT16_MAX));
    border.shadow = element.FindBool(tok::w::shadow).value_or(false);
    border.frame = element.FindBool(tok::w::frame).value_or(false);
    return border;
}

void ParseBorderElement(const XmlRoAttr& element, BorderProp prop, BagPtr& bag) {
    PropBagSet(bag, prop, ParseBorder(element));
}

}  // namespace wordml
