/*
 * Gathers the settings of a VML text path in a property map and later writes them to a shape.
 * ReadVmlTextPath fills the map in two steps, from the style declarations through
 * ParseTextPathStyle and then from the element's own attributes through kTextPathRules. ApplyTo
 * copies the map to the shape, for a text effect on top of a full set of initial values. Reading
 * therefore has to come before applying.
 */
#include "import/drawing/attributes/text_path.h"

#include "hostapi/shape.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/attributes/style_declarations.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// 36 points, in the scale that ParseFontSize gives.
constexpr int32_t kDefaultFontSize = 36 * kFixedOne;

// No value switches a flag off.
struct StyleFlag {
    StyleProperty property;
    // The one value that switches the flag on, compared without regard to case.
    std::string_view word;
    BoolProp id;
};

// Used twice: ParseTextPathStyle finds the flag to set, and MakeInitialProperties starts each of
// them as false. A flag added here gets its initial value with it.
constexpr StyleFlag kStyleFlags[] = {
    {StyleProperty::FontWeight, "bold", ShapeProp_TextPathBold},
    {StyleProperty::FontStyle, "italic", ShapeProp_TextPathItalic},
    {StyleProperty::FontVariant, "small-caps", ShapeProp_TextPathSmallCaps},
    {StyleProperty::TextDecoration, "underline", ShapeProp_TextPathUnderline},
    {StyleProperty::TextShadow, "t", ShapeProp_TextPathShadow},
    {StyleProperty::RotateLetters, "t", ShapeProp_TextPathRotateLetters},
    {StyleProperty::SameLetterHeights, "t", ShapeProp_TextPathSameLetterHeights},
    {StyleProperty::TextKern, "t", ShapeProp_TextPathKern},
    {StyleProperty::TextReverse, "t", ShapeProp_TextPathReverse},
};

// A host ends a line with a carriage return and a line feed.
void SetText(const XmlAttrValue& value, PropId, IRPropertyHolder& target) {
    // The test looks at the text written so far, so a line feed that already has its carriage
    // return gets no second one: "a\nb" becomes "a\r\nb", and "a\r\nb" stays as it is.
    WStr text;
    for (const char16_t unit : value.GetValue()) {
        if (unit == u'\n' && !text.ends_with(u'\r')) text += u'\r';
        text += unit;
    }
    target.SetProperty(ShapeProp_TextPathText, std::move(text));
}

constexpr AttributeRule kTextPathRules[] = {
    {tok::v::fitpath, ShapeProp_TextPathFitPath, SetBoolProperty},
    {tok::v::fitshape, ShapeProp_TextPathFitShape, SetBoolProperty},
    {tok::v::trim, ShapeProp_TextPathKern, SetBoolProperty},  // a host has one flag for trimming and kerning
    {tok::v::string, ShapeProp_TextPathText, SetText},
};

// Adding a half before the fraction is cut off rounds to the nearest whole: 1.5 at scale 1 becomes
// 2.0 and gives 2. The result can be null for a number too, as the truncation itself returns an
// optional.
std::optional<int32_t> RoundedProduct(std::optional<double> number, int32_t scale) {
    return number ? TruncateToInt32(*number * scale + 0.5) : std::nullopt;
}

std::optional<int32_t> ParseFontSize(WStrView text) {
    return RoundedProduct(VmlValueToPoints(ParseVmlValue(text)), kFixedOne);
}

// A number without a unit is a ratio and is brought to fixed point, so "1" gives kFixedOne, the
// initial spacing. One with a unit is taken as it stands, so "52429f" gives 52429.
std::optional<int32_t> ParseSpacing(WStrView text) {
    const VmlValue spacing = ParseVmlValue(text);
    return RoundedProduct(spacing.number, spacing.unit == VmlUnit::None ? kFixedOne : 1);
}

// Handles one declaration. Properties of a shape or a text box arrive here too; they reach the
// default case, match no flag and change nothing.
void ParseTextPathStyle(StyleProperty property, WStrView value, IRPropertyHolder& target) {
    switch (property) {
        case StyleProperty::FontFamily: target.SetProperty(ShapeProp_TextPathFont, WStr(value)); break;
        case StyleProperty::FontSize: target.SetPropertyIfPresent(ShapeProp_TextPathSize, ParseFontSize(value)); break;
        case StyleProperty::TextSpacing:
            target.SetPropertyIfPresent(ShapeProp_TextPathSpacing, ParseSpacing(value));
            break;
        case StyleProperty::TextAlign:
            target.SetPropertyIfPresent(ShapeProp_TextPathAlign,
                                        FindEnumValueIgnoringCase(vml::kTextPathAligns, value));
            break;
        case StyleProperty::TextSpacingMode:
            // Tightening needs no case, as it is the initial mode; any word but "tracking" leaves
            // the mode unset.
            if (!EqualsIgnoreCase(value, "tracking")) break;
            target.SetProperty(ShapeProp_TextPathSpacingMode, TextPathSpacingMode::Tracking);
            break;
        default:
            for (const StyleFlag& flag : kStyleFlags) {
                // Property and word must both match: font-style:italic sets a flag,
                // font-style:bold none.
                if (flag.property == property && EqualsIgnoreCase(value, flag.word)) target.SetProperty(flag.id, true);
            }
    }
}

// Has to cover every property that the style and the attribute rules can write, or a text effect
// would be left without a value for one that was not read. The flag for trim comes in through
// kStyleFlags.
ShapePropertyMap MakeInitialProperties() {
    ShapePropertyMap initial;
    initial.SetProperty(ShapeProp_TextPathText, {});
    initial.SetProperty(ShapeProp_TextPathFont, {});
    initial.SetProperty(ShapeProp_TextPathSize, kDefaultFontSize);
    initial.SetProperty(ShapeProp_TextPathAlign, TextPathAlign::Center);
    initial.SetProperty(ShapeProp_TextPathSpacing, kFixedOne);
    initial.SetProperty(ShapeProp_TextPathSpacingMode, TextPathSpacingMode::Tightening);
    initial.SetProperty(ShapeProp_TextPathFitPath, false);
    initial.SetProperty(ShapeProp_TextPathFitShape, false);
    for (const StyleFlag& flag : kStyleFlags) initial.SetProperty(flag.id, false);
    return initial;
}

}  // namespace

void RXmlTextPath::ReadVmlTextPath(const XmlRoAttr& text_path) {
    for (const auto& [property, value] : ParseStyleDeclarations(text_path)) {
        ParseTextPathStyle(property, value, properties_);
    }
    // Comes after the style, so that trim has the last word over v-text-kern, which writes the
    // same flag.
    ReadAttributes(text_path, kTextPathRules, properties_);
}

void RXmlTextPath::ApplyTo(IRShape& shape) const {
    // The shape's type must be set before this call, since it decides whether the initial values
    // are sent.
    if (IsTextEffect(shape.GetShapeType())) {
        static const ShapePropertyMap kInitial = MakeInitialProperties();
        shape.SetProperty(ShapeProp_TextPathOn, true);
        kInitial.ApplyTo(shape);
    }
    // Must follow the initial values, which would otherwise overwrite what was read.
    properties_.ApplyTo(shape);
}

}  // namespace wordml
