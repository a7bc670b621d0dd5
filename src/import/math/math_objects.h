// The math objects: the element of each, that of its properties, and those of its arguments. Both passes go by them.
#pragma once

#include <algorithm>
#include <array>

#include "model/equation.h"
#include "xmlfx/token.h"

namespace wordml {

struct MathElements {
    MathKind kind;
    Token object;
    Token properties;
    std::array<Token, 3> arguments;  // in the order of their containers; kUnmappedToken for none
};

inline constexpr MathElements kMathElements[] = {
    {MathKind::Acc, tok::m::acc, tok::m::accPr, {tok::m::e}},
    {MathKind::Bar, tok::m::bar, tok::m::barPr, {tok::m::e}},
    {MathKind::Box, tok::m::box, tok::m::boxPr, {tok::m::e}},
    {MathKind::BorderBox, tok::m::borderBox, tok::m::borderBoxPr, {tok::m::e}},
    {MathKind::Delimiter, tok::m::d, tok::m::dPr, {tok::m::e}},
    {MathKind::EqArr, tok::m::eqArr, tok::m::eqArrPr, {tok::m::e}},
    {MathKind::Frac, tok::m::f, tok::m::fPr, {tok::m::num, tok::m::den}},
    {MathKind::Func, tok::m::func, tok::m::funcPr, {tok::m::fName, tok::m::e}},
    {MathKind::GroupChr, tok::m::groupChr, tok::m::groupChrPr, {tok::m::e}},
    {MathKind::LimLow, tok::m::limLow, tok::m::limLowPr, {tok::m::e, tok::m::lim}},
    {MathKind::LimUpp, tok::m::limUpp, tok::m::limUppPr, {tok::m::e, tok::m::lim}},
    {MathKind::Matrix, tok::m::m, tok::m::mPr, {tok::m::e}},
    {MathKind::Nary, tok::m::nary, tok::m::naryPr, {tok::m::sub, tok::m::sup, tok::m::e}},
    {MathKind::Phant, tok::m::phant, tok::m::phantPr, {tok::m::e}},
    {MathKind::SPre, tok::m::sPre, tok::m::sPrePr, {tok::m::sub, tok::m::sup, tok::m::e}},
    {MathKind::Rad, tok::m::rad, tok::m::radPr, {tok::m::deg, tok::m::e}},
    {MathKind::SSub, tok::m::sSub, tok::m::sSubPr, {tok::m::e, tok::m::sub}},
    {MathKind::SSubSup, tok::m::sSubSup, tok::m::sSubSupPr, {tok::m::e, tok::m::sub, tok::m::sup}},
    {MathKind::SSup, tok::m::sSup, tok::m::sSupPr, {tok::m::e, tok::m::sup}},
};

// Null for an element that is no math object.
constexpr const MathElements* FindMathObject(Token element) {
    const auto* found = std::ranges::find(kMathElements, element, &MathElements::object);
    return found == std::end(kMathElements) ? nullptr : found;
}

}  // namespace wordml
