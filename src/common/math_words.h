// The property elements of math objects, and the words of their values.
#pragma once

#include "model/enum_name_map.h"
#include "model/equation.h"

namespace wordml {

// A word that is not listed is read as CenterGroup, not as Center.
inline constexpr auto kMathJcs = LoadEnumTable<MathJc>(
    {
        {"centerGroup", MathJc::CenterGroup},
        {"center", MathJc::Center},
        {"left", MathJc::Left},
        {"right", MathJc::Right},
    },
    MathJc::CenterGroup);

// Bottom is "bot" here, the same short word that the m:pos and m:vertJc rows of kMathPropRules
// use.
inline constexpr auto kMathBaseJcs = LoadEnumTable<MathBaseJc>({
    {"center", MathBaseJc::Center},
    {"top", MathBaseJc::Top},
    {"bot", MathBaseJc::Bottom},
});

inline constexpr auto kMathColumnJcs = LoadEnumTable<MathColumnJc>({
    {"center", MathColumnJc::Center},
    {"left", MathColumnJc::Left},
    {"right", MathColumnJc::Right},
});

// NoBar is read from either spelling, and the first of its two rows decides the one that is
// written.
inline constexpr auto kMathFracTypes = LoadEnumTable<MathFracType>({
    {"bar", MathFracType::Bar},
    {"nobar", MathFracType::NoBar},
    {"noBar", MathFracType::NoBar},
    {"skw", MathFracType::Skewed},
    {"lin", MathFracType::Linear},
});

// Each word stands for a pair of flags, bold and italic, and not for an enumerator. Plain text
// needs the explicit "p": an unlisted word falls back to italic, not to a style with both flags
// off.
inline constexpr auto kMathStyles = LoadEnumTable<MathStyle>(
    {
        {"p", MathStyle{}},
        {"b", MathStyle{.bold = true}},
        {"i", kMathItalic},
        {"bi", MathStyle{.bold = true, .italic = true}},
    },
    kMathItalic);

// How m:val gives a property's value. A choice is 1 for one word and 0 for another.
enum class MathForm { Flag, Character, Number, Choice, BaseJc, FracType };

// Ties one property of one kind of object to its element and to the way its value is read. Rows
// are aggregates, so what a row leaves out takes the default below: {Box, OpEmu, "m:opEmu"} is a
// flag that is 0 without its element. New fields belong at the end, or the existing rows shift.
struct MathPropRule {
    // Kind and prop together identify a row; the element's name alone does not. "m:chr" occurs for
    // Acc, GroupChr and Nary, each with another initial character, and "m:grow" starts as 1 for a
    // Delimiter but as 0 for an Nary.
    MathKind kind;
    MathProp prop;
    std::string_view element;
    MathForm form = MathForm::Flag;
    // Its meaning follows the form: a character's UTF-16 code (40 for the "(" of m:begChr), or for
    // a choice the number of the word that holds, so 1 for m:vertJc means "top". Only m:limLoc has
    // nullopt: its absence settles nothing and must stay distinct from 0, which would mean
    // "undOvr".
    std::optional<int32_t> initial = 0;  // what holds without the element
    // Both words are given only in rows of the form Choice and stay empty in the others. For
    // m:shp, "match" is 1 and "centered" is 0, so swapping the two would invert the property.
    std::string_view word_for_1;
    std::string_view word_for_0;
};

// An object's properties are written in this order, which is the schema's.
inline constexpr MathPropRule kMathPropRules[] = {
    {MathKind::Acc, MathProp::Chr, "m:chr", MathForm::Character, u'\u0302'},
    {MathKind::Bar, MathProp::PosTop, "m:pos", MathForm::Choice, 0, "top", "bot"},

    {MathKind::Box, MathProp::OpEmu, "m:opEmu"},
    {MathKind::Box, MathProp::NoBreak, "m:noBreak", MathForm::Flag, 1},
    {MathKind::Box, MathProp::Diff, "m:diff"},

    {MathKind::BorderBox, MathProp::HideTop, "m:hideTop"},
    {MathKind::BorderBox, MathProp::HideBot, "m:hideBot"},
    {MathKind::BorderBox, MathProp::HideLeft, "m:hideLeft"},
    {MathKind::BorderBox, MathProp::HideRight, "m:hideRight"},
    {MathKind::BorderBox, MathProp::StrikeH, "m:strikeH"},
    {MathKind::BorderBox, MathProp::StrikeV, "m:strikeV"},
    {MathKind::BorderBox, MathProp::StrikeBLTR, "m:strikeBLTR"},
    {MathKind::BorderBox, MathProp::StrikeTLBR, "m:strikeTLBR"},

    {MathKind::Delimiter, MathProp::BegChr, "m:begChr", MathForm::Character, u'('},
    {MathKind::Delimiter, MathProp::SepChr, "m:sepChr", MathForm::Character, u'|'},
    {MathKind::Delimiter, MathProp::EndChr, "m:endChr", MathForm::Character, u')'},
    {MathKind::Delimiter, MathProp::Grow, "m:grow", MathForm::Flag, 1},
    {MathKind::Delimiter, MathProp::ShapeMatches, "m:shp", MathForm::Choice, 0, "match", "centered"},

    {MathKind::EqArr, MathProp::BaseJc, "m:baseJc", MathForm::BaseJc},
    {MathKind::EqArr, MathProp::MaxDist, "m:maxDist"},
    {MathKind::EqArr, MathProp::ObjDist, "m:objDist"},
    {MathKind::EqArr, MathProp::RSpRule, "m:rSpRule", MathForm::Number},
    {MathKind::EqArr, MathProp::RSp, "m:rSp", MathForm::Number},

    {MathKind::Frac, MathProp::FracType, "m:type", MathForm::FracType},

    {MathKind::GroupChr, MathProp::Chr, "m:chr", MathForm::Character, u'\u23DF'},
    {MathKind::GroupChr, MathProp::PosTop, "m:pos", MathForm::Choice, 0, "top", "bot"},
    {MathKind::GroupChr, MathProp::VertJcTop, "m:vertJc", MathForm::Choice, 1, "top", "bot"},

    {MathKind::Matrix, MathProp::BaseJc, "m:baseJc", MathForm::BaseJc},
    {MathKind::Matrix, MathProp::PlcHide, "m:plcHide"},
    {MathKind::Matrix, MathProp::RSpRule, "m:rSpRule", MathForm::Number},
    {MathKind::Matrix, MathProp::CGpRule, "m:cGpRule", MathForm::Number},
    {MathKind::Matrix, MathProp::RSp, "m:rSp", MathForm::Number},
    {MathKind::Matrix, MathProp::CSp, "m:cSp", MathForm::Number},
    {MathKind::Matrix, MathProp::CGp, "m:cGp", MathForm::Number},

    {MathKind::Nary, MathProp::Chr, "m:chr", MathForm::Character, u'\u222B'},
    {MathKind::Nary, MathProp::LimitsAsScripts, "m:limLoc", MathForm::Choice, std::nullopt, "subSup", "undOvr"},
    {MathKind::Nary, MathProp::Grow, "m:grow"},
    {MathKind::Nary, MathProp::SubHide, "m:subHide"},
    {MathKind::Nary, MathProp::SupHide, "m:supHide"},

    {MathKind::Phant, MathProp::Show, "m:show", MathForm::Flag, 1},
    {MathKind::Phant, MathProp::ZeroWid, "m:zeroWid"},
    {MathKind::Phant, MathProp::ZeroAsc, "m:zeroAsc"},
    {MathKind::Phant, MathProp::ZeroDesc, "m:zeroDesc"},
    {MathKind::Phant, MathProp::Transp, "m:transp"},

    {MathKind::Rad, MathProp::DegHide, "m:degHide"},
    {MathKind::SSubSup, MathProp::AlnScr, "m:alnScr"},
};

}  // namespace wordml
