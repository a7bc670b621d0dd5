// The properties of a run. Lengths and sizes are in twips.
#pragma once

#include "model/border.h"
#include "model/font.h"
#include "model/property_bag.h"
#include "model/revision_mark.h"
#include "model/shading.h"

namespace wordml {

// The last two, which only a host stores, stand for the value that the styles give and for its opposite.
enum class Toggle { Off = 0, On = 1, Inherit = 128, Invert = 129 };
using ToggleProp = PlainProp<Toggle>;

// Gives a firm On or Off, never Inherit or Invert, so the result does not depend on the styles.
constexpr Toggle ToToggle(bool on) {
    return on ? Toggle::On : Toggle::Off;
}

// Which part of the text takes a line; the look of the line is kept apart, as an UnderlineKind.
enum class Underline { None, All, Words };

// The numbers skip 5 and 8, so a number within the range need not be a kind.
enum class UnderlineKind {
    None = 0,
    Single = 1,
    Words = 2,  // a word of the format only: a bag says Underline::Words and Single
    Double = 3,
    Dotted = 4,
    Thick = 6,
    Dash = 7,
    DotDash = 9,
    DotDotDash = 10,
    Wave = 11,
    DottedHeavy = 12,
    DashedHeavy = 13,
    DashLong = 14,
    DashLongHeavy = 15,
    DashDotHeavy = 16,
    DashDotDotHeavy = 17,
    WavyHeavy = 18,
    WavyDouble = 19,
};

// Only the sign counts.
enum class VertAlign { Subscript = -1, Baseline = 0, Superscript = 1 };

enum class EmphasisMark { None, Dot, Comma, Circle, UnderDot };
enum class TextEffect { None, BlinkBackground, Lights, AntsBlack, AntsRed, Shimmer, Sparkle };
enum class BreakClear { None, Left, Right, All };
enum class MathScript { Roman, Script, Fraktur, DoubleStruck, SansSerif, Monospace };

enum class AsianLayoutKind : uint8_t { None, Vertical, Combine };
enum class CombineBrackets : uint8_t { None, Round, Square, Angle, Curly };

// The kind in the low byte, then four bits for the brackets and four for the compression of vertical text, then one
// that says that combined text is combined by letters rather than by lines.
struct AsianLayout {
    // Zero is no layout at all: kind None, no brackets, no compression, combined by lines.
    uint32_t word = 0;

    // Each part is widened to 32 bits before its shift, and the fields do not overlap. Combine
    // with Round brackets, not compressed and by letters, gives 2 | 0x100 | 0x10000 = 0x10102.
    static constexpr AsianLayout Pack(AsianLayoutKind kind, CombineBrackets brackets, bool vert_compress,
                                      bool by_letters = false) {
        return {static_cast<uint32_t>(kind) | static_cast<uint32_t>(brackets) << 8 | uint32_t{vert_compress} << 12 |
                uint32_t{by_letters} << 16};
    }
    // The cast checks nothing, here or in Brackets: a word that did not come from Pack can give a
    // value that the enum does not name.
    constexpr AsianLayoutKind Kind() const { return static_cast<AsianLayoutKind>(word & 0xFF); }
    // The shift binds tighter than the mask: 0x10102 >> 8 is 0x101, and its low four bits are 1,
    // Round.
    constexpr CombineBrackets Brackets() const { return static_cast<CombineBrackets>(word >> 8 & 0xF); }
    // All four bits are compared, so only 1 means compressed: 0x1001 is compressed vertical text,
    // but 0x2001 is not compressed.
    constexpr bool IsVertCompressed() const { return (word >> 12 & 0xF) == 1; }
    constexpr bool CombinesLetters() const { return (word >> 16 & 1) == 1; }
};

// A point is 20 twips. A size given as 24 half-points is stored as 240.
inline constexpr int32_t kTwipsPerHalfPoint = 10;
// Ten points, in twips like the sizes that a bag holds.
inline constexpr int32_t kDefaultFontSize = 200;

// The low digits are the property's number in the bag, and the top digit goes with the type: E for
// the plain, integer, Boolean and toggle properties here, 0 for colours and blocks. A new property
// needs a free number and the digit of its type.
inline constexpr BoolProp SpanProp_IsSymbol{0xE0000006};
inline constexpr BlockProp<RevisionMarks> SpanProp_RevisionMarks{0x00000007};
// Has no entry in kDefaults, whereas the other three script fonts each default to the index of
// their own FontScript.
inline constexpr PlainProp<FontIndex> SpanProp_FontAscii{0xE0000008};
inline constexpr PlainProp<FontIndex> SpanProp_FontFareast{0xE0000009};
inline constexpr PlainProp<FontIndex> SpanProp_FontHAnsi{0xE000000A};
inline constexpr IntProp SpanProp_Size{0xE000000B};
inline constexpr ColorProp SpanProp_Color{0x0000000C};
// A Toggle and not a Boolean, since Inherit and Invert need values beside On and Off; a test for
// nonzero would take both for On.
inline constexpr ToggleProp SpanProp_Bold{0xE000000D};
inline constexpr ToggleProp SpanProp_Italic{0xE000000E};
inline constexpr PlainProp<Underline> SpanProp_Underline{0xE000000F};
inline constexpr PlainProp<UnderlineKind> SpanProp_UnderlineKind{0xE0000010};
inline constexpr ColorProp SpanProp_UnderlineColor{0x00000011};
inline constexpr ToggleProp SpanProp_Strike{0xE0000012};
inline constexpr ToggleProp SpanProp_DoubleStrike{0xE0000013};
inline constexpr PlainProp<EmphasisMark> SpanProp_EmphasisMark{0xE0000015};
inline constexpr PlainProp<VertAlign> SpanProp_VertAlign{0xE0000017};
inline constexpr ToggleProp SpanProp_Vanish{0xE0000018};
// The one Boolean here that kDefaults sets to true: a run that leaves the grid must store false,
// as leaving this unset means true.
inline constexpr BoolProp SpanProp_SnapToGrid{0xE0000019};
inline constexpr IntProp SpanProp_CharScale{0xE000001A};  // percent
inline constexpr IntProp SpanProp_Spacing{0xE000001B};
inline constexpr IntProp SpanProp_Position{0xE000001C};
inline constexpr BoolProp SpanProp_Kern{0xE000001D};
inline constexpr IntProp SpanProp_KernMinSize{0xE000001E};
inline constexpr BoolProp SpanProp_BorderOn{0xE000001F};
inline constexpr PlainProp<BorderKind> SpanProp_BorderKind{0xE0000020};
// Defaults to 10 twips, half a point, so a width of zero has to be stored to be seen.
inline constexpr IntProp SpanProp_BorderWidth{0xE0000021};
inline constexpr ColorProp SpanProp_BorderColor{0x00000022};
inline constexpr ColorProp SpanProp_Highlight{0x00000024};
inline constexpr ColorProp SpanProp_ShadingColor{0x00000026};
inline constexpr PlainProp<ShadingPattern> SpanProp_ShadingPattern{0xE0000027};
inline constexpr ColorProp SpanProp_ShadingFill{0x00000028};
inline constexpr IntProp SpanProp_SymChar{0xE0000029};
inline constexpr PlainProp<FontIndex> SpanProp_SymFont{0xE000002A};
inline constexpr PlainProp<FontHint> SpanProp_FontHint{0xE000002B};
inline constexpr ToggleProp SpanProp_Outline{0xE000002E};
inline constexpr ToggleProp SpanProp_Shadow{0xE000002F};
// An unset language reads as kNoLanguage, 1024, and not as zero; the same holds for the East Asian
// and the bidirectional one.
inline constexpr IntProp SpanProp_Lang{0xE0000030};
inline constexpr IntProp SpanProp_LangFareast{0xE0000031};
inline constexpr IntProp SpanProp_FitTextWidth{0xE0000032};
// The layout is stored as one word, so changing a single field means packing and storing all of
// them again.
inline constexpr PlainProp<AsianLayout> SpanProp_AsianLayout{0xE0000033};
inline constexpr ToggleProp SpanProp_Caps{0xE0000034};
inline constexpr ToggleProp SpanProp_SmallCaps{0xE0000035};
inline constexpr ToggleProp SpanProp_Emboss{0xE0000036};
inline constexpr ToggleProp SpanProp_Imprint{0xE0000037};
inline constexpr PlainProp<FontIndex> SpanProp_FontCs{0xE0000038};
// Independent of SpanProp_Size, with a default of its own: a bag that sets only Size to 240 still
// gives 200 here.
inline constexpr IntProp SpanProp_SizeCs{0xE0000039};
inline constexpr ToggleProp SpanProp_BoldCs{0xE000003A};
inline constexpr ToggleProp SpanProp_ItalicCs{0xE000003B};
inline constexpr IntProp SpanProp_LangBidi{0xE000003C};
inline constexpr BoolProp SpanProp_Rtl{0xE000003D};
inline constexpr BoolProp SpanProp_ComplexScript{0xE000003E};
inline constexpr PlainProp<BreakClear> SpanProp_BreakClear{0xE000003F};
inline constexpr IntProp SpanProp_SymbolData1{0xE000004D};  // the host's own; they are dropped with the symbol
inline constexpr IntProp SpanProp_SymbolData2{0xE000004E};
// TblProp_PosX has this same id. Numbers are distinct only within one schema, so a run's
// properties must not be looked up in the bag of a table or a row.
inline constexpr BoolProp SpanProp_Math{0xE0000052};
inline constexpr PlainProp<MathScript> SpanProp_MathStyle{0xE0000053};
inline constexpr BoolProp SpanProp_MathAlign{0xE0000054};
inline constexpr BoolProp SpanProp_MathBreak{0xE0000055};
inline constexpr BoolProp SpanProp_NoProof{0xE0000056};
inline constexpr IntProp SpanProp_FitTextId{0xE0000057};
inline constexpr BoolProp SpanProp_WebHidden{0xE0000058};
inline constexpr PlainProp<TextEffect> SpanProp_TextEffect{0xE0000059};
inline constexpr BoolProp SpanProp_SpecVanish{
    0xE000005A};  // a paragraph mark that leaves its paragraph joined to the next
inline constexpr IntProp SpanProp_AsianLayoutId{0xE000005B};  // which runs share one East Asian layout
inline constexpr IntProp SpanProp_BorderSpace{0xE000005C};    // twips
inline constexpr BoolProp SpanProp_BorderShadow{0xE000005D};
inline constexpr BoolProp SpanProp_BorderFrame{0xE000005E};

// Colour, fill, pattern: not the order of the ids, where the pattern stands between the two. The
// first two share a type, so the compiler would not notice if they were exchanged.
inline constexpr ShadingProps kSpanShading{SpanProp_ShadingColor, SpanProp_ShadingFill, SpanProp_ShadingPattern};

// The schema lasts as long as the program, so a caller can keep the reference.
const PropBagSchema& GetSpanPropSchema();

}  // namespace wordml
