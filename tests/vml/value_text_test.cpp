/*
 * Checks how scaled integers are written as VML text: first the exact short strings, with and
 * without a unit, then that a written number, parsed and multiplied by its scale, gives the same
 * integer again.
 */
#include "vml/value_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/shape_props.h"
#include "model/units.h"
#include "runtime/numbers.h"

namespace wordml::test {
namespace {

TEST(VmlValueText, AScaledNumberIsShort) {
    EXPECT_EQ(vml::FormatEmu(9525), "0.75pt");
    EXPECT_EQ(vml::FormatEmu(-25400), "-2pt");
    EXPECT_EQ(vml::FormatEmu(29210), "2.3pt");
    EXPECT_EQ(vml::FormatDecimal(kFixedOne * 45 / 2), "22.5");
    EXPECT_EQ(vml::FormatTwips(1482), "74.1pt");
    // Twips are rounded to one decimal: -1483 / 20 is -74.15 and is written as -74.2.
    EXPECT_EQ(vml::FormatTwips(-1483), "-74.2pt");
    EXPECT_EQ(vml::FormatTwips(800), "40pt");
    EXPECT_EQ(vml::FormatTwips(-39), "-2pt");
    EXPECT_EQ(vml::FormatScaled(-16777, kFixedOne * kShadowPerspectiveWeight), "-0.001");
}

TEST(VmlValueText, AScaledNumberIsReadBackExactly) {
    for (const int32_t scale :
         {kTwipsPerPoint, kEmuPerPoint, kShapeCoordSize, kFixedOne, kFixedOne * kShadowPerspectiveWeight}) {
        // The step is 1 near zero and grows to about 4.3 million at the ends of the range. The
        // counter has 64 bits because the last step goes past the largest int32_t.
        for (int64_t value = std::numeric_limits<int32_t>::min(); value < std::numeric_limits<int32_t>::max();
             value += 1 + std::abs(value) / 500) {
            const std::string text = vml::FormatScaled(static_cast<int32_t>(value), scale);
            const double product = ParseDouble(FromUtf8(text)) * scale;
            // Truncation alone would turn a product just below a whole number into the number
            // before it, hence the snap first.
            ASSERT_EQ(TruncateToInt32(SnapToWhole(product)), value) << text;
            ASSERT_EQ(std::llround(product), value) << text;
        }
    }
}

}  // namespace
}  // namespace wordml::test
