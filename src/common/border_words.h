// The words with which the format describes borders and shading.
#pragma once

#include "model/border.h"
#include "model/enum_name_map.h"
#include "model/shading.h"

namespace wordml {

// The last two words are only read.
inline constexpr auto kBorderKinds = LoadEnumTable<BorderKind>(
    {
        {"nil", BorderKind::None},
        {"single", BorderKind::Single},
        {"dotted", BorderKind::Dotted},
        {"dash-small-gap", BorderKind::DashSmallGap},
        {"dashed", BorderKind::Dashed},
        {"dot-dash", BorderKind::DotDash},
        {"dot-dot-dash", BorderKind::DotDotDash},
        {"double", BorderKind::Double},
        {"triple", BorderKind::Triple},
        {"thin-thick-small-gap", BorderKind::ThinThickSmallGap},
        {"thick-thin-small-gap", BorderKind::ThickThinSmallGap},
        {"thin-thick-thin-small-gap", BorderKind::ThinThickThinSmallGap},
        {"thin-thick-medium-gap", BorderKind::ThinThickMediumGap},
        {"thick-thin-medium-gap", BorderKind::ThickThinMediumGap},
        {"thin-thick-thin-medium-gap", BorderKind::ThinThickThinMediumGap},
        {"thin-thick-large-gap", BorderKind::ThinThickLargeGap},
        {"thick-thin-large-gap", BorderKind::ThickThinLargeGap},
        {"thin-thick-thin-large-gap", BorderKind::ThinThickThinLargeGap},
        {"wave", BorderKind::Wave},
        {"double-wave", BorderKind::DoubleWave},
        {"dash-dot-stroked", BorderKind::DashDotStroked},
        {"three-d-emboss", BorderKind::ThreeDEmboss},
        {"three-d-engrave", BorderKind::ThreeDEngrave},
        {"outset", BorderKind::Outset},
        {"inset", BorderKind::Inset},
        {"none", BorderKind::None},
        {"thick", BorderKind::Single},
    },
    BorderKind::Single);

// The words from "nil" on have no pattern of their own, and are read as a near one.
inline constexpr auto kShadingPatterns = LoadEnumTable<ShadingPattern>({
    {"clear", ShadingPattern::Clear},
    {"solid", ShadingPattern::Solid},
    {"thin-diag-cross", ShadingPattern::ThinDiagCross},
    {"pct-5", ShadingPattern::Pct5},
    {"pct-10", ShadingPattern::Pct10},
    {"pct-20", ShadingPattern::Pct20},
    {"pct-25", ShadingPattern::Pct25},
    {"pct-30", ShadingPattern::Pct30},
    {"pct-40", ShadingPattern::Pct40},
    {"pct-50", ShadingPattern::Pct50},
    {"pct-60", ShadingPattern::Pct60},
    {"pct-70", ShadingPattern::Pct70},
    {"pct-75", ShadingPattern::Pct75},
    {"pct-80", ShadingPattern::Pct80},
    {"pct-90", ShadingPattern::Pct90},
    {"thin-reverse-diag-stripe", ShadingPattern::ThinReverseDiagStripe},
    {"thin-diag-stripe", ShadingPattern::ThinDiagStripe},
    {"reverse-diag-stripe", ShadingPattern::ReverseDiagStripe},
    {"diag-stripe", ShadingPattern::DiagStripe},
    {"thin-vert-stripe", ShadingPattern::ThinVertStripe},
    {"thin-horz-stripe", ShadingPattern::ThinHorzStripe},
    {"vert-stripe", ShadingPattern::VertStripe},
    {"horz-stripe", ShadingPattern::HorzStripe},
    {"diag-cross", ShadingPattern::DiagCross},
    {"thin-horz-cross", ShadingPattern::ThinHorzCross},
    {"horz-cross", ShadingPattern::HorzCross},
    {"nil", ShadingPattern::Clear},
    {"pct-12", ShadingPattern::Pct10},
    {"pct-15", ShadingPattern::Pct10},
    {"pct-35", ShadingPattern::Pct40},
    {"pct-37", ShadingPattern::Pct40},
    {"pct-45", ShadingPattern::Pct50},
    {"pct-55", ShadingPattern::Pct60},
    {"pct-62", ShadingPattern::Pct60},
    {"pct-65", ShadingPattern::Pct70},
    {"pct-85", ShadingPattern::Pct90},
    {"pct-87", ShadingPattern::Pct90},
    {"pct-95", ShadingPattern::Pct90},
});

}  // namespace wordml
