// The words with which the format describes a run.
#pragma once

#include "model/enum_name_map.h"
#include "model/span_props.h"
#include "model/text.h"

namespace wordml {

// The spelling follows no single pattern, so a word cannot be worked out from its enumerator: the
// light kinds put the dot first ("dot-dash"), the heavy ones the dash ("dash-dot-heavy"), and
// "wave" becomes "wavy" in its heavy and double forms. These strings stand in documents, so a
// changed one no longer matches what is already written.
inline constexpr auto kUnderlineKinds = LoadEnumTable<UnderlineKind>({
    {"none", UnderlineKind::None},
    {"single", UnderlineKind::Single},
    {"words", UnderlineKind::Words},
    {"double", UnderlineKind::Double},
    {"dotted", UnderlineKind::Dotted},
    {"thick", UnderlineKind::Thick},
    {"dash", UnderlineKind::Dash},
    {"dot-dash", UnderlineKind::DotDash},
    {"dot-dot-dash", UnderlineKind::DotDotDash},
    {"wave", UnderlineKind::Wave},
    {"dotted-heavy", UnderlineKind::DottedHeavy},
    {"dashed-heavy", UnderlineKind::DashedHeavy},
    {"dash-long", UnderlineKind::DashLong},
    {"dash-long-heavy", UnderlineKind::DashLongHeavy},
    {"dash-dot-heavy", UnderlineKind::DashDotHeavy},
    {"dash-dot-dot-heavy", UnderlineKind::DashDotDotHeavy},
    {"wavy-heavy", UnderlineKind::WavyHeavy},
    {"wavy-double", UnderlineKind::WavyDouble},
});

inline constexpr auto kVertAligns = LoadEnumTable<VertAlign>({
    {"baseline", VertAlign::Baseline},
    {"superscript", VertAlign::Superscript},
    {"subscript", VertAlign::Subscript},
});

inline constexpr auto kEmphasisMarks = LoadEnumTable<EmphasisMark>({
    {"none", EmphasisMark::None},
    {"dot", EmphasisMark::Dot},
    {"comma", EmphasisMark::Comma},
    {"circle", EmphasisMark::Circle},
    {"under-dot", EmphasisMark::UnderDot},
});

inline constexpr auto kTextEffects = LoadEnumTable<TextEffect>({
    {"none", TextEffect::None},
    {"blink-background", TextEffect::BlinkBackground},
    {"lights", TextEffect::Lights},
    {"ants-black", TextEffect::AntsBlack},
    {"ants-red", TextEffect::AntsRed},
    {"shimmer", TextEffect::Shimmer},
    {"sparkle", TextEffect::Sparkle},
});

// The brackets that enclose text set as two lines in one; "none" sets it without them.
inline constexpr auto kCombineBrackets = LoadEnumTable<CombineBrackets>({
    {"none", CombineBrackets::None},
    {"round", CombineBrackets::Round},
    {"square", CombineBrackets::Square},
    {"angle", CombineBrackets::Angle},
    {"curly", CombineBrackets::Curly},
});

// A flag rather than an enum: true combines single letters, false sets the run as two lines.
inline constexpr auto kCombineKinds = LoadEnumTable<bool>({
    {"lines", false},
    {"letters", true},
});

// Maps straight to the control character that stands for the break in the text. The value behind
// the rows is the table's default, so a break without a known type counts as a line break.
inline constexpr auto kBreakTypes = LoadEnumTable<char16_t>(
    {
        {"page", ch::kPageBreak},
        {"column", ch::kColumnBreak},
        {"text-wrapping", ch::kLineBreak},
    },
    ch::kLineBreak);

// Goes with a text-wrapping break and says on which sides the next line must be free of floating
// objects.
inline constexpr auto kBreakClears = LoadEnumTable<BreakClear>({
    {"none", BreakClear::None},
    {"left", BreakClear::Left},
    {"right", BreakClear::Right},
    {"all", BreakClear::All},
});

// The alphabet of a mathematical run; bold and italic are a matter of their own.
inline constexpr auto kMathScripts = LoadEnumTable<MathScript>({
    {"roman", MathScript::Roman},
    {"script", MathScript::Script},
    {"fraktur", MathScript::Fraktur},
    {"double-struck", MathScript::DoubleStruck},
    {"sans-serif", MathScript::SansSerif},
    {"monospace", MathScript::Monospace},
});

inline constexpr ColorRef kWhiteHighlight = 0xFFFFFF;  // written, but not read

// The values hold blue in the high byte and red in the low one: "yellow" is 0x00FFFF, and "blue"
// is 0xFF0000, not 0x0000FF. Black is a real colour with the value 0, so the absence of a
// highlight needs kAutoColorRef, which "none" and the table's default share.
inline constexpr auto kHighlightColors = LoadEnumTable<ColorRef>(
    {
        {"yellow", 0x00FFFF},
        {"green", 0x00FF00},
        {"cyan", 0xFFFF00},
        {"magenta", 0xFF00FF},
        {"blue", 0xFF0000},
        {"red", 0x0000FF},
        {"dark-blue", 0x800000},
        {"dark-cyan", 0x808000},
        {"dark-green", 0x008000},
        {"dark-magenta", 0x800080},
        {"dark-red", 0x000080},
        {"dark-yellow", 0x008080},
        {"dark-gray", 0x808080},
        {"light-gray", 0xC0C0C0},
        {"black", 0x000000},
        {"white", kWhiteHighlight},
        {"none", kAutoColorRef},
    },
    kAutoColorRef);

}  // namespace wordml
