// The lengths of the VML model.
#pragma once

namespace wordml::vml {

enum class MeasureUnitType {
    Unset = -1,
    None = 0,
    Percent = 1,
    Centimetre = 2,
    Millimetre = 3,
    Inch = 4,
    Point = 5,
    Pica = 6,
    Em = 7,
    Ex = 8,
    Twip = 9,
    Emu = 10,
    Fraction = 11,
    Pixel = 12,
};

struct MUnit {
    double value = 0;
    MeasureUnitType unit = MeasureUnitType::Unset;
};

}  // namespace wordml::vml
