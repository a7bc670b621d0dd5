/*
 * Reads the style attribute of a shape or group into an RXmlShapeStyle. ReadShapeStyle starts from
 * the struct's defaults and hands the declarations one by one to a StyleReader, which writes
 * straight into that struct. Box, turning, flips and text settings go through a switch; what the
 * switch does not name is looked up in a table that pairs a style property with an anchor property
 * and a parser. A value that cannot be parsed mostly leaves the earlier value or the default
 * standing, but a percentage out of range is replaced by a fixed one.
 */
#include "import/drawing/shapes/shape_style.h"

#include "common/vml_value.h"
#include "import/drawing/attributes/style_declarations.h"
#include "vml/anchor_words.h"
#include "vml/shape_words.h"

namespace wordml {
namespace {

// The largest percentage accepted is thus 1000 percent.
constexpr int32_t kMaxPercent = 10000;  // in tenths

// The word table is a template argument, so that each instance has the plain signature that
// AnchorStyleRule::parse asks for. A word that is not in the table gives no value.
template <const auto& Words>
std::optional<int32_t> ParseWord(WStrView text) {
    const auto value = FindEnumValue(Words, text);
    return value ? std::optional(static_cast<int32_t>(*value)) : std::nullopt;
}

// The number is unsigned, so that an upper bound is enough: 10000 is kept, 10001 becomes 0. Out of
// range gives a 0 and not an empty result, so a value is still handed on.
std::optional<int32_t> ParseSizePercent(WStrView text) {
    const uint32_t percent = ParseUInt32(text);
    return percent <= kMaxPercent ? static_cast<int32_t>(percent) : 0;
}

// The cast to a signed number lets offsets be negative: 4294966296 becomes -1000, which is in
// range. Beyond the range either way the result is kNoAnchorPercent.
std::optional<int32_t> ParseOffsetPercent(WStrView text) {
    const auto percent = static_cast<int32_t>(ParseUInt32(text));
    return percent >= -kMaxPercent && percent <= kMaxPercent ? percent : kNoAnchorPercent;
}

// Unlike the lengths of the box, a distance is converted by its unit in a group too.
std::optional<int32_t> ParseDistance(WStrView text) {
    return Truncated(VmlValueToTwips(ParseVmlValue(text)));
}

struct AnchorStyleRule {
    StyleProperty property;
    PropId id;
    std::optional<int32_t> (*parse)(WStrView text);
};

// To support another anchor property, add a row here. A property that ApplyStyleProperty has a
// case for does not get this far, so a row for it would have no effect.
constexpr AnchorStyleRule kAnchorStyleRules[] = {
    {StyleProperty::PositionHorizontal, AnchorProp_HorzPosition, ParseWord<vml::kHorzPositions>},
    {StyleProperty::PositionVertical, AnchorProp_VertPosition, ParseWord<vml::kVertPositions>},
    {StyleProperty::PositionHorizontalRelative, AnchorProp_HorzBase, ParseWord<vml::kHorzBases>},
    {StyleProperty::PositionVerticalRelative, AnchorProp_VertBase, ParseWord<vml::kVertBases>},
    {StyleProperty::LeftPercent, AnchorProp_LeftPercent, ParseOffsetPercent},
    {StyleProperty::TopPercent, AnchorProp_TopPercent, ParseOffsetPercent},
    {StyleProperty::WidthPercent, AnchorProp_WidthPercent, ParseSizePercent},
    {StyleProperty::HeightPercent, AnchorProp_HeightPercent, ParseSizePercent},
    {StyleProperty::WidthRelative, AnchorProp_WidthBase, ParseWord<vml::kWidthBases>},
    {StyleProperty::HeightRelative, AnchorProp_HeightBase, ParseWord<vml::kHeightBases>},
    {StyleProperty::WrapDistanceLeft, AnchorProp_DistanceLeft, ParseDistance},
    {StyleProperty::WrapDistanceTop, AnchorProp_DistanceTop, ParseDistance},
    {StyleProperty::WrapDistanceRight, AnchorProp_DistanceRight, ParseDistance},
    {StyleProperty::WrapDistanceBottom, AnchorProp_DistanceBottom, ParseDistance},
};

class StyleReader {
public:
    // The reader keeps a reference, so the style must outlive it.
    StyleReader(RXmlShapeStyle& style, bool in_group) : style_(style), in_group_(in_group) {}

    void ApplyStyleProperty(StyleProperty property, WStrView value) {
        Rect& box = style_.box;
        switch (property) {
            // A position moves both edges and so keeps the size, while a width moves the right
            // edge alone. Left 10, width 100 and margin-left 5 give a box from 15 to 115 in
            // whatever order they come.
            case StyleProperty::Left:
            case StyleProperty::MarginLeft: AddLength(value, {&box.left, &box.right}); break;
            case StyleProperty::Top:
            case StyleProperty::MarginTop: AddLength(value, {&box.top, &box.bottom}); break;
            // The box grows by the truncated length, but the field takes the length as stated: in
            // a group, 10.5 adds 10 to the right edge and sets the width to 10.5.
            case StyleProperty::Width: style_.width = AddLength(value, {&box.right}).value_or(style_.width); break;
            case StyleProperty::Height: style_.height = AddLength(value, {&box.bottom}).value_or(style_.height); break;
            case StyleProperty::ZIndex: SetZIndex(static_cast<int32_t>(ParseUInt32(value))); break;
            case StyleProperty::Rotation: style_.rotation = ParseVmlFixed(value).value_or(style_.rotation); break;
            case StyleProperty::Flip: SetFlip(value); break;
            case StyleProperty::Visibility: style_.hidden |= Equals(value, "hidden"); break;
            case StyleProperty::WrapStyle:
                // Any other value leaves the setting as it was, which is Square at the start.
                if (Equals(value, "none")) style_.text_wrap = TextboxWrap::None;
                break;
            case StyleProperty::TextAnchor:
                if (const auto anchor = FindEnumValue(vml::kTextAnchors, value)) style_.text_anchor = anchor;
                break;
            default: ApplyAnchorProperty(property, value);
        }
    }

private:
    // Lengths add up, so that their order does not matter. In a group a unit is ignored.
    std::optional<double> AddLength(WStrView text, std::initializer_list<int32_t*> edges) const {
        const VmlValue value = ParseVmlValue(text);
        const std::optional<double> length = in_group_ ? value.number : VmlValueToTwips(value);
        const std::optional<int32_t> whole = Truncated(length);
        // Without a number no edge has been touched yet, and the caller's value_or keeps the old
        // size.
        if (!whole) return std::nullopt;
        // An extreme length stops at the limit of the integer instead of overflowing.
        for (int32_t* edge : edges) *edge = SaturatingAdd(*edge, *whole);
        return length;
    }

    void SetZIndex(int32_t z_index) {
        style_.z_index = z_index;
        style_.anchor_properties.SetProperty(AnchorProp_ZIndex, z_index);
        // The sign decides the layer: -1 puts the shape behind the text, 0 and above do not.
        style_.anchor_properties.SetProperty(AnchorProp_BehindText, z_index < 0);
    }

    void SetFlip(WStrView axes) {
        const bool both = Equals(axes, "x y");
        // Flips are only ever switched on here, so one axis does not clear the other.
        style_.flip_horizontal |= both || Equals(axes, "x");
        style_.flip_vertical |= both || Equals(axes, "y");
    }

    void ApplyAnchorProperty(StyleProperty property, WStrView value) {
        const AnchorStyleRule* rule = std::ranges::find(kAnchorStyleRules, property, &AnchorStyleRule::property);
        // A property without a row is dropped silently.
        if (rule == std::end(kAnchorStyleRules)) return;
        style_.anchor_properties.SetPropertyIfPresent(IntProp{rule->id}, rule->parse(value));
    }

    RXmlShapeStyle& style_;
    const bool in_group_;
};

}  // namespace

RXmlShapeStyle ReadShapeStyle(const XmlRoAttr& attributes, bool in_group) {
    RXmlShapeStyle style;
    StyleReader reader(style, in_group);
    for (const auto& [property, value] : ParseStyleDeclarations(attributes)) reader.ApplyStyleProperty(property, value);
    return style;
}

}  // namespace wordml
