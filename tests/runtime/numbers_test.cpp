/*
 * Feeds text to the number parsers and numbers to the formatters, and compares the results
 * exactly, with no tolerance. The listed formatting cases are also parsed back, so writing and
 * reading must agree on the same double. Dates are checked through their day number, where 2.0 is
 * the first of January 1900.
 */
#include "runtime/numbers.h"

#include <cmath>

#include "runtime/ole_date.h"
#include "support/fixture.h"

namespace wordml::test {
namespace {

TEST(Numbers, IntegersAreReadInThirtyTwoBits) {
    // A minus wraps around in 32 bits, so -360 gives 4294967296 - 360 = 0xFFFFFE98, but a
    // magnitude that does not fit gives the maximum whatever its sign.
    const std::pair<WStrView, uint32_t> cases[] = {
        {u" +12abc", 12},
        {u"abc", 0},
        {u"-360", 0xFFFFFE98},
        {u"4294967295", UINT32_MAX},
        {u"4294967296", UINT32_MAX},
        {u"-99999999999999999999999", UINT32_MAX},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseUInt32(text), number) << ToUtf8(text);
    EXPECT_EQ(ParseInt32(u"-3000000000"), INT32_MIN);
    EXPECT_EQ(ParseHex32(u"123456789"), 0x12345678);
}

TEST(Numbers, OnlyFiniteDecimalsAreNumbers) {
    // The number is cut off the front of the view: e1 is its exponent, while the e of em stays
    // behind.
    WStrView text = u" -.5e1em";
    EXPECT_EQ(TakeDouble(text), -5);
    EXPECT_EQ(ToUtf8(text), "em");
    EXPECT_EQ(ParseDouble(u"2em"), 2);
    EXPECT_EQ(ParseDouble(u"1,5"), 1);
    for (WStrView bad : {u"nan", u"inf", u"1e999", u"-", u".", u"--1"}) EXPECT_FALSE(TakeDouble(bad)) << ToUtf8(bad);
    EXPECT_FALSE(TruncateToInt32(NAN));
    EXPECT_EQ(SaturateTruncated(-1e300), INT32_MIN);
}

TEST(Numbers, AreWrittenInTheShortestFormThatReadsBack) {
    const std::pair<double, std::string_view> cases[] = {
        {74.1, "74.1"},
        {-0.001, "-0.001"},
        {1.0 / 3, "0.3333333333333333"},
        {0, "0"},
        {1e8, "100000000"},
        {1234567.5, "1234567.5"},
        {1.5e-5, "1.5e-05"},
        {-1e21, "-1e+21"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FormatDouble(number), text);
        EXPECT_EQ(ParseDouble(FromUtf8(FormatDouble(number))), number) << text;
    }
    EXPECT_EQ(FormatFloat(74.1F), "74.1");
    EXPECT_EQ(FormatFloat(-0.001F), "-0.001");
    EXPECT_EQ(FormatDouble(-0.001F), "-0.0010000000474974513");
}

TEST(Numbers, AHairFromAWholeNumberIsThatNumber) {
    EXPECT_EQ(SnapToWhole(2.3 * 12700), 29210);
    EXPECT_EQ(SnapToWhole(-4.35 * 12700), -55245);
    EXPECT_EQ(SnapToWhole(709.99), 709.99);
    EXPECT_EQ(SnapToWhole(0.5), 0.5);
}

TEST(OleDate, CountsDaysAndRoundsToTheSecond) {
    EXPECT_EQ(DateFromTm({1900, 1, 1}), 2.0);
    // The time counts away from zero on a negative day: 6 hours on day -1 give -1 - 0.25.
    EXPECT_EQ(DateFromTm({1899, 12, 29, 6}), -1.25);
    EXPECT_EQ(DateFromTm({2001, 2, 30}), 0.0);
    for (const DateFields& fields : {DateFields{2009, 3, 4, 10, 20, 30}, DateFields{1601, 1, 1, 23, 59, 59}}) {
        EXPECT_EQ(TmFromDate(DateFromTm(fields)), fields);
    }
    // The missing 0.0000001 day is under 0.01 seconds, so it rounds up to midnight of day 3.
    EXPECT_EQ(TmFromDate(2.9999999), (DateFields{1900, 1, 2}));
    for (const double none : {0.0, 1e300, double{NAN}}) EXPECT_FALSE(TmFromDate(none));
}

}  // namespace
}  // namespace wordml::test
