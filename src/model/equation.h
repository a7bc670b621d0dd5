// The terms of an equation: the kinds of its objects and of their arguments, and the objects' properties.
//
// An equation is text. ch::kMathObject opens each object and ch::kMathArgumentEnd closes each of its arguments.
#pragma once

#include <cstdint>

namespace wordml {

enum class MathKind {
    Acc = 1,
    Bar,
    Box,
    BorderBox,
    Delimiter,
    EqArr,
    Frac,
    Func,
    GroupChr,
    LimLow,
    LimUpp,
    Matrix,
    Nary,
    Phant,
    SPre,
    Rad,
    SSub,
    SSubSup,
    SSup,

    // Stretches of text, which have neither an opening mark nor arguments.
    MathText,
    NormalText,
    LiteralText,
};

constexpr bool IsText(MathKind kind) {
    return kind >= MathKind::MathText;
}

// The arguments of one object are numbered in the order in which they stand in the text.
// clang-format off
enum class MathContainer {
    Equation = 0,
    AccBase,
    BarBase,
    BoxBase,
    BorderBoxBase,
    DelimiterElement,
    EqArrRow,
    FracNum, FracDen,
    FuncName, FuncBase,
    GroupChrBase,
    LimLowBase, LimLowLim,
    LimUppBase, LimUppLim,
    MatrixCell,
    NarySub, NarySup, NaryBase,
    PhantBase,
    RadDeg, RadBase,
    SPreSub, SPreSup, SPreBase,
    SSubBase, SSubSub,
    SSubSupBase, SSubSupSub, SSubSupSup,
    SSupBase, SSupSup,
};
// clang-format on

struct MathArguments {
    MathContainer first{};
    int fixed_count = 0;  // 0 for an object that has any number, all of the first kind

    constexpr MathContainer At(int index) const { return static_cast<MathContainer>(static_cast<int>(first) + index); }
};

constexpr MathArguments GetMathArguments(MathKind kind) {
    using enum MathContainer;
    switch (kind) {
        case MathKind::Acc: return {AccBase, 1};
        case MathKind::Bar: return {BarBase, 1};
        case MathKind::Box: return {BoxBase, 1};
        case MathKind::BorderBox: return {BorderBoxBase, 1};
        case MathKind::Delimiter: return {DelimiterElement};
        case MathKind::EqArr: return {EqArrRow};
        case MathKind::Frac: return {FracNum, 2};
        case MathKind::Func: return {FuncName, 2};
        case MathKind::GroupChr: return {GroupChrBase, 1};
        case MathKind::LimLow: return {LimLowBase, 2};
        case MathKind::LimUpp: return {LimUppBase, 2};
        case MathKind::Matrix: return {MatrixCell};
        case MathKind::Nary: return {NarySub, 3};
        case MathKind::Phant: return {PhantBase, 1};
        case MathKind::SPre: return {SPreSub, 3};
        case MathKind::Rad: return {RadDeg, 2};
        case MathKind::SSub: return {SSubBase, 2};
        case MathKind::SSubSup: return {SSubSupBase, 3};
        case MathKind::SSup: return {SSupBase, 2};
        default: return {};
    }
}

// Every value is an int32_t.
// clang-format off
enum class MathProp {
    // One UTF-16 unit
    Chr, BegChr, SepChr, EndChr,

    // 0 or 1
    AlnScr, DegHide, Diff, Grow, MaxDist, NoBreak, ObjDist, OpEmu, PlcHide, SubHide, SupHide,
    HideBot, HideLeft, HideRight, HideTop, StrikeBLTR, StrikeH, StrikeTLBR, StrikeV,
    Show, Transp, ZeroAsc, ZeroDesc, ZeroWid,
    PosTop, VertJcTop, ShapeMatches, LimitsAsScripts,

    // The spacing of rows and columns
    CGp, CGpRule, CSp, RSp, RSpRule,

    BaseJc,    // a MathBaseJc
    FracType,  // a MathFracType
};
// clang-format on

enum class MathBaseJc { Center, Top, Bottom };
enum class MathFracType { Bar, NoBar, Skewed, Linear };
enum class MathColumnJc : uint8_t { Center, Left, Right };
enum class MathJc { None, CenterGroup, Center, Left, Right };
enum class MathMode { Display, Inline };

// The look of math text, which its runs hold as SpanProp_Bold and SpanProp_Italic.
struct MathStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const MathStyle&) const = default;
};

inline constexpr MathStyle kMathItalic{.italic = true};  // unless a run says otherwise

}  // namespace wordml
