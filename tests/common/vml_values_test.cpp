/*
 * Checks how VML text becomes numbers, colours and pattern numbers, and how boxes turn with a
 * rotation. Values are parsed first, with an empty VmlValue for what cannot be read, and then
 * converted to twips, EMU or points, where a missing result means that no conversion exists.
 * Colours have two readings with opposite byte orders, and references to another colour of the
 * shape are kept in packed form.
 */
#include <gmock/gmock.h>

#include "common/unit_conversions.h"
#include "common/vml_color.h"
#include "common/vml_value.h"
#include "model/rotation.h"
#include "vml/patterns.h"

namespace wordml::test {
namespace {

using std::nullopt;
using testing::ElementsAre;

TEST(VmlValues, AListKeepsThePlaceOfEveryEntry) {
    using enum VmlUnit;
    // The space and comma after 3 and the word auto together leave two empty entries. Units are
    // matched by case, so 4PT keeps its number but no unit, and a sign may stand apart from its
    // digits.
    EXPECT_THAT(ParseVmlValueList(u" 10pt, -.5cm;3 ,auto 4PT - 5"),
                ElementsAre(VmlValue{10, Point}, VmlValue{-0.5, Centimetre}, VmlValue{3}, VmlValue{}, VmlValue{},
                            VmlValue{4}, VmlValue{-5}));
    // Words that a general number parser may accept, and a number too large for a double, give
    // empty entries and not infinities.
    EXPECT_THAT(ParseVmlValueList(u"nan,infpt,1e999in"), ElementsAre(VmlValue{}, VmlValue{}, VmlValue{}));
}

TEST(VmlValues, LengthsConvert) {
    const struct {
        WStrView text;
        std::optional<int32_t> twips, emu;
    } kCases[] = {
        {u"2pt", 40, 25400},      {u"-2pt", -39, -25400},         {u"0.1in", 144, 91440},
        {u"12.5mm", 709, 450354}, {u"1cm", 567, 360283},          {u"3", 45, 28892},
        {u"3px", 45, 28892},      {u"50%", nullopt, nullopt},     {u"0em", nullopt, 0},
        {u"", nullopt, nullopt},  {u"1e300pt", nullopt, nullopt},
    };
    for (const auto& [text, twips, emu] : kCases) {
        EXPECT_EQ(Truncated(VmlValueToTwips(ParseVmlValue(text))), twips) << ToUtf8(text);
        EXPECT_EQ(Truncated(VmlValueToEmu(ParseVmlValue(text))), emu) << ToUtf8(text);
    }
    EXPECT_DOUBLE_EQ(*LengthToPoints({2.538, vml::MeasureUnitType::Centimetre}), 72);
    EXPECT_EQ(LengthToPoints({1, vml::MeasureUnitType::Percent}), nullopt);
}

TEST(VmlValues, FractionsAndMatrices) {
    for (const WStrView half : {u"0.5", u"50%", u"32768f", u".5f"}) EXPECT_EQ(ParseVmlFixed(half), 32768);
    // Without the f the number is whole units, and 40000 * 65536 does not fit 32 bits.
    EXPECT_EQ(ParseVmlFixed(u"40000"), nullopt);
    // The 2 is scaled to 2 * 65536, while -3f is already in 65536ths.
    EXPECT_THAT(ParseVmlShadowMatrix(u",1pt,2,-3f"), ElementsAre(nullopt, 131072, -3));
}

TEST(VmlValues, BoxesTurnNearTheQuarters) {
    using enum NegativeDiagonals;
    // A quarter turn reaches from 45 up to but not including 135 degrees, and the same half a turn
    // on; 450 counts as 90 and -46 as 314.
    for (const int degrees : {45, 134, 225, -46, -135, 450}) EXPECT_TRUE(IsQuarterTurnAngle(degrees, Upright));
    // The last angle is -5965232 whole turns, close to the lowest int, where negating or
    // subtracting carelessly would overflow.
    for (const int degrees : {44, 135, 315, -44, INT32_MIN + 128}) EXPECT_FALSE(IsQuarterTurnAngle(degrees, Sideways));
    // Only the negative diagonal -225, the same direction as 135, depends on the second argument.
    EXPECT_TRUE(IsQuarterTurnAngle(-225, Sideways));
    EXPECT_FALSE(IsQuarterTurnAngle(-225, Upright));
    // The box turns about its centre (100, 50): 200 by 100 becomes 100 by 200 around the same
    // point.
    EXPECT_EQ(RotateBoundsQuarterTurn(90, {0, 0, 200, 100}, Upright), (Rect{50, -50, 150, 150}));
    EXPECT_EQ(RotatedExtent(-90, 2000, 1000), 1000);
}

TEST(VmlColors, PlainColors) {
    const struct {
        WStrView text;
        std::optional<ShapeColor> color;
        uint32_t picture_color;
    } kCases[] = {
        {u"red", 0xFF0000, 0x0000FF},         {u"WHITE", 0xFFFFFFFF, 0xFFFFFF},
        {u"#abc", 0xFFAABBCC, 0xCCBBAA},      {u"#4f81bd [3204]", 0xFF4F81BD, 0xBD814F},
        {u"darkgreen", 0xFF006400, 0x006400}, {u"255", nullopt, 0xFF0000},
        {u"fill", nullopt, 0x10FF02F0},       {u"fill darken(153)", nullopt, 0x109901F0},
        {u"#red", nullopt, kNoShapeColor},    {u"none", nullopt, kNoShapeColor},
        {u"", nullopt, kNoShapeColor},
    };
    for (const auto& [text, color, picture_color] : kCases) {
        EXPECT_EQ(ParseVmlColor(text), color) << ToUtf8(text);
        EXPECT_EQ(ParseVmlShapeColor(text), picture_color) << ToUtf8(text);
    }
}

TEST(VmlColors, ExpressionsKeepTheirOperationOrAreWorkedOut) {
    const struct {
        WStrView text;
        ShapeColor base, color;
    } kCases[] = {
        {u"fill darken(153)", 0, 0x109901F0},
        {u"fill lighten(51)", 0, 0x103302F0},
        {u"shadow add(102)", 0, 0x106603F3},
        {u"lineOrFill darken(7)", 0, 0x100701F1},
        {u"fill lighten(51)", 0x336699, 0x103302F0},
        {u"fill darken(153)", 0xFF336699, 0x109901F0},
        {u"darken(100)", 0, 0x640000},
        {u"add(17)", 0x336699, 0x4477AA},
        {u"shadow add(2147483647)", 0x010101, 0x10FF03F3},
        {u" white [3212]", 0x336699, 0xFFFFFF},
    };
    for (const auto& [text, base, color] : kCases) EXPECT_EQ(EvaluateVmlColor(text, base), color) << ToUtf8(text);
    EXPECT_EQ(EvaluateVmlColorFillShortcut(u"fill darken(153)", 0x336699), 0x109901F0);
    EXPECT_THAT(ParseVmlColorStops(u"0 #0f8; 32768f red;1 #102030"),
                ElementsAre(GradientStop{0x88FF00, 0}, GradientStop{0xFF, 32768}, GradientStop{0x302010, 65536}));
    // Spaces around the separators, or two between position and colour, must not make additional
    // stops.
    EXPECT_THAT(ParseVmlColorStops(u"0 #0f8 ; .5  red  ;1 #102030 "),
                ElementsAre(GradientStop{0x88FF00, 0}, GradientStop{0xFF, 32768}, GradientStop{0x302010, 65536}));
}

TEST(VmlPatterns, EachIsKnownByItsPicture) {
    // Splits the image text over two calls of Add, as a parser may deliver it.
    const auto parse = [](std::string_view first, std::string_view second = "") {
        vml::PatternImageText pattern;
        pattern.Add(first);
        pattern.Add(second);
        return pattern.Find();
    };
    int count = 0;
    for (vml::PatternNumber number = 0; number < 60; ++number) {
        std::string text = vml::GetPatternImage(number);
        // Twelve of the sixty numbers have no image; the count at the end makes sure that the loop
        // did not skip more.
        if (text.empty()) continue;
        ++count;
        // A line break within the data must not matter, but one digit more at the end must prevent
        // a match.
        text.insert(76, "\r\n");
        EXPECT_EQ(parse(text.substr(0, 5), text.substr(5)), number);
        EXPECT_EQ(parse(text, "A"), nullopt);
    }
    EXPECT_EQ(count, 48);
    EXPECT_TRUE(vml::GetPatternBitmapPath(11).ends_with(u"40sentesimal.bmp"));
    EXPECT_EQ(vml::GetPatternBitmapPath(53), u"");
}

}  // namespace
}  // namespace wordml::test
