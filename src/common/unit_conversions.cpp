/*
 * Turns pixels into twips and VML measures into points, the latter by way of the former where the
 * unit is the pixel.
 */
#include "common/unit_conversions.h"

#include <cmath>

namespace wordml {

double PixelsToTwips(double pixels) {
    constexpr double kAsGoodAsZero = 1e-8;
    // Without this, zero would leave with the rounding half added and no longer be zero.
    if (std::abs(pixels) < kAsGoodAsZero) return 0;
    return pixels / kScreenDpi * kPointsPerInch * kTwipsPerPoint + 0.5;
}

std::optional<double> LengthToPoints(const vml::MUnit& length) {
    using enum vml::MeasureUnitType;
    constexpr double kPointsPerMillimetre = kPointsPerInch / kMillimetresPerInch;
    switch (length.unit) {
        // A number without a unit counts as pixels. The half twip of PixelsToTwips stays in the
        // result, as 0.025 points.
        case None:
        case Pixel: return PixelsToTwips(length.value) / kTwipsPerPoint;
        case Centimetre: return length.value * kMillimetresPerCentimetre * kPointsPerMillimetre;
        case Millimetre: return length.value * kPointsPerMillimetre;
        case Inch: return length.value * kPointsPerInch;
        case Point: return length.value;
        // With no font at hand, an em is taken to be as long as a pica, 12 points.
        case Pica:
        case Em: return length.value * kPointsPerPica;
        case Twip: return length.value / kTwipsPerPoint;
        case Emu: return length.value / kEmuPerPoint;
        default: return std::nullopt;
    }
}

}  // namespace wordml
