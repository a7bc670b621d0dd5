// Points and rectangles in whole units: twips, or those of a shape's own coordinate space.
#pragma once

#include "runtime/numbers.h"

namespace wordml {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};

// The extents may be negative: a line runs from the left top to the right bottom, whichever way that is.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return SaturatingSub(right, left); }
    constexpr int32_t Height() const { return SaturatingSub(bottom, top); }
    constexpr Rect Offset(int32_t x, int32_t y) const {
        return {SaturatingAdd(left, x), SaturatingAdd(top, y), SaturatingAdd(right, x), SaturatingAdd(bottom, y)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace wordml
