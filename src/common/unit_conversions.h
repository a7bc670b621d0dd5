// Conversions between the units of lengths and of fixed-point values.
#pragma once

#include "model/units.h"
#include "runtime/numbers.h"
#include "vml/measure.h"

namespace wordml {

// Of a 16.16 value. Its six lowest bits are dropped, toward zero.
constexpr float Fixed16ToFloat(int32_t value) {
    const int32_t in_1024ths = value / 64;
    return static_cast<float>(in_1024ths) / 1024;
}

constexpr float TwipsToEmu(int32_t twips) {
    return static_cast<float>(int64_t{twips} * kEmuPerTwip);
}

constexpr int32_t PointsToTwips(int32_t points) {
    return SaturatingMul(points, kTwipsPerPoint);
}

// At the screen's resolution. Any value but 0 comes with 0.5 added, ready to be truncated.
double PixelsToTwips(double pixels);

// Nothing for a length that is unset or relative.
std::optional<double> LengthToPoints(const vml::MUnit& length);

}  // namespace wordml
