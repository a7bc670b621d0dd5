// Shading: a pattern in one colour over a fill in another.
#pragma once

#include "model/color.h"

namespace wordml {

enum class ShadingPattern {
    Clear = 0,
    Solid = 1,
    ThinDiagCross = 8,
    Pct5 = 9,
    Pct10 = 10,
    Pct20 = 11,
    Pct25 = 12,
    Pct30 = 13,
    Pct40 = 14,
    Pct50 = 15,
    Pct60 = 16,
    Pct70 = 17,
    Pct75 = 18,
    Pct80 = 19,
    Pct90 = 20,
    ThinReverseDiagStripe = 21,
    ThinDiagStripe = 22,
    ReverseDiagStripe = 23,
    DiagStripe = 24,
    ThinVertStripe = 27,
    ThinHorzStripe = 28,
    VertStripe = 31,
    HorzStripe = 32,
    DiagCross = 49,
    ThinHorzCross = 51,
    HorzCross = 52,
};

// Runs and paragraphs keep their shading as three properties.
struct ShadingProps {
    ColorProp color;
    ColorProp fill;
    PlainProp<ShadingPattern> pattern;
};

}  // namespace wordml
