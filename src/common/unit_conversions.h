// Conversions between the units of lengths and of fixed-point values.
#pragma once

#include "runtime/numbers.h"

namespace wordml {

// Of a 16.16 value. Its six lowest bits are dropped, toward zero.
constexpr float Fixed16ToFloat(int32_t value) {
    const int32_t in_1024ths = value / 64;
    return static_cast<float>(in_1024ths) / 1024;
}

constexpr float TwipsToEmu(int32_t twips) {
    constexpr int64_t kEmuPerTwip = 635;
    return static_cast<float>(twips * kEmuPerTwip);
}

constexpr int32_t PointsToTwips(int32_t points) {
    constexpr int32_t kTwipsPerPoint = 20;
    return SaturatingMul(points, kTwipsPerPoint);
}

}  // namespace wordml
