#include "model/rotation.h"

#include <algorithm>
#include <cmath>

#include "model/units.h"

namespace wordml {

double NormalizeAngle(double degrees) {
    const double remainder = std::fmod(degrees, kFullTurn);
    return remainder < 0 ? remainder + kFullTurn : remainder;
}

bool IsQuarterTurnAngle(int32_t degrees, NegativeDiagonals diagonals) {
    constexpr int32_t kRisingDiagonal = 45;
    constexpr int32_t kFallingDiagonal = 135;
    const int32_t angle = static_cast<int32_t>(NormalizeAngle(degrees)) % kHalfTurn;
    if (angle == kFallingDiagonal) return degrees < 0 && diagonals == NegativeDiagonals::Sideways;
    return angle >= kRisingDiagonal && angle < kFallingDiagonal;
}

Rect RotateBoundsQuarterTurn(int32_t degrees, Rect bounds, NegativeDiagonals diagonals) {
    if (!IsQuarterTurnAngle(degrees, diagonals)) return bounds;
    const int32_t left = Saturate((int64_t{bounds.left} + bounds.right - bounds.Height()) / 2);
    const int32_t top = Saturate((int64_t{bounds.top} + bounds.bottom - bounds.Width()) / 2);
    return {left, top, SaturatingAdd(left, bounds.Height()), SaturatingAdd(top, bounds.Width())};
}

bool IsChildRectTurned(int32_t degrees, bool is_group) {
    const bool on_negative_diagonal = degrees % kQuarterTurn == -kQuarterTurn / 2;
    return on_negative_diagonal != (is_group && IsQuarterTurnAngle(degrees, NegativeDiagonals::Sideways));
}

int32_t RotatedExtent(int32_t degrees, int32_t width, int32_t height) {
    const double radians = NormalizeAngle(degrees) * kPi / kHalfTurn;
    return SaturateTruncated(std::max(width, 0) * std::abs(std::cos(radians)) +
                             std::max(height, 0) * std::abs(std::sin(radians)));
}

}  // namespace wordml
