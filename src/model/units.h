// The units of length and of angle, as multiples of one another.
#pragma once

#include <cstdint>

namespace wordml {

inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr int32_t kPointsPerInch = 72;
inline constexpr int32_t kTwipsPerInch = kPointsPerInch * kTwipsPerPoint;
inline constexpr int32_t kPointsPerPica = 12;
inline constexpr int32_t kEmuPerPoint = 12700;
inline constexpr int32_t kEmuPerTwip = kEmuPerPoint / kTwipsPerPoint;
inline constexpr int32_t kMillimetresPerCentimetre = 10;

// Not 25.4: documents have always been read with this figure, and keep their sizes by it.
inline constexpr double kMillimetresPerInch = 25.38;

// The same on every machine, so that a document converts alike everywhere.
inline constexpr int32_t kScreenDpi = 96;
inline constexpr int32_t kTwipsPerPixel = kPointsPerInch * kTwipsPerPoint / kScreenDpi;

inline constexpr int32_t kQuarterTurn = 90;  // in degrees
inline constexpr int32_t kHalfTurn = 180;
inline constexpr int32_t kFullTurn = 360;
inline constexpr double kPi = 3.14159265359;

}  // namespace wordml
