/*
 * Reads numbers from the start of UTF-16 text and formats numbers as decimal or hexadecimal text.
 * The integer readers share TakeInteger, which counts in 64 bits up to a clamp, and each then
 * narrows the result in its own way. Doubles go through std::from_chars once the spaces, the sign
 * and the possible end have been found here. A Take function moves the caller's view only after it
 * has read a number, and the ParseWhole functions check what is left behind it.
 */
#include "runtime/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wordml {
namespace {

// Above either base in use, so that one comparison with the base ends a number.
constexpr int kNoDigit = 99;
// One more than UINT32_MAX, so 4294967295 is still told from a number that is too large. A clamped
// magnitude times 16 stays far inside 64 bits.
constexpr int64_t kOverflow = int64_t{1} << 32;

constexpr int DigitValue(char16_t unit) {
    if (IsDigit(unit)) return unit - u'0';
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    return kNoDigit;
}

// Removes a sign, and tells whether it was a minus.
bool TakeSign(WStrView& text) {
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    return negative;
}

// The magnitude stops growing at kOverflow.
std::optional<int64_t> TakeInteger(WStrView& text, int base) {
    WStrView rest = SkipSpaces(text);
    const bool negative = TakeSign(rest);
    // The prefix goes only when a hexadecimal digit follows it. "0xg" therefore reads as 0 and
    // leaves "xg".
    if (base == 16 && rest.size() > 2 && EqualsIgnoreCase(rest.substr(0, 2), "0x") && DigitValue(rest[2]) < base) {
        rest.remove_prefix(2);
    }
    int64_t magnitude = 0;
    size_t count = 0;
    for (; count < rest.size() && DigitValue(rest[count]) < base; ++count) {
        magnitude = std::min(magnitude * base + DigitValue(rest[count]), kOverflow);
    }
    if (count == 0) return std::nullopt;
    text = rest.substr(count);
    return negative ? -magnitude : magnitude;
}

// How many units at the start could belong to an unsigned decimal number.
size_t MeasureDecimal(WStrView text) {
    const auto past_digits = [text](size_t i) {
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i;
    };
    const auto past_one_of = [text](size_t i, WStrView units) {
        return i < text.size() && units.find(text[i]) != WStrView::npos ? i + 1 : i;
    };
    const size_t mantissa = past_digits(past_one_of(past_digits(0), u"."));
    // The measure may be too long: "1em" gives 2, but std::from_chars then stops after the "1",
    // and TakeDouble removes only what was read.
    const size_t exponent = past_one_of(mantissa, u"eE");
    return exponent == mantissa ? mantissa : past_digits(past_one_of(exponent, u"+-"));
}

// The largest double has 309 digits before the point.
constexpr size_t kLongestNumber = 400;

std::string Format(double value, std::chars_format format, int precision) {
    char digits[kLongestNumber];
    return {digits, std::to_chars(digits, std::end(digits), value, format, precision).ptr};
}

// With an exponent only where "%g" would have one: for a number below 1e-4 or from 1e16 on.
template <class Number>
std::string FormatShortest(Number value) {
    const Number magnitude = std::abs(value);
    // The bounds are converted to Number first: 0.0001f is slightly below the double 1e-4, and
    // would otherwise get an exponent.
    const bool plain = magnitude == 0 || (magnitude >= Number(1e-4) && magnitude < Number(1e16));
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[kLongestNumber];
    return {digits, std::to_chars(digits, std::end(digits), value, format).ptr};
}

}  // namespace

std::optional<uint32_t> TakeUInt32(WStrView& text, int base) {
    const auto number = TakeInteger(text, base);
    if (!number) return std::nullopt;
    // The cast wraps modulo 2^32, so -1 becomes 4294967295. Both clamped values are caught before
    // it, since they would wrap to 0.
    return *number == kOverflow || *number == -kOverflow ? UINT32_MAX : static_cast<uint32_t>(*number);
}

std::optional<int32_t> TakeInt32(WStrView& text) {
    const auto number = TakeInteger(text, 10);
    return number ? std::optional(Saturate(*number)) : std::nullopt;
}

std::optional<double> TakeDouble(WStrView& text) {
    WStrView rest = SkipSpaces(text);
    const bool negative = TakeSign(rest);
    const std::string digits(rest.begin(), rest.begin() + MeasureDecimal(rest));
    double value = 0;
    // std::from_chars accepts neither a leading plus nor spaces, hence the steps above. An empty
    // range or a number out of range is an error, and leaves the caller's text as it was.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) return std::nullopt;
    text = rest.substr(end - digits.data());
    return negative ? -value : value;
}

uint32_t ParseUInt32(WStrView text) {
    return TakeUInt32(text).value_or(0);
}

int32_t ParseInt32(WStrView text) {
    return TakeInt32(text).value_or(0);
}

double ParseDouble(WStrView text) {
    return TakeDouble(text).value_or(0);
}

std::optional<int32_t> ParseWholeInt32(WStrView text) {
    const auto number = TakeInteger(text, 10);
    // A number that saturation would change is refused: "2147483648" gives nothing, where
    // ParseInt32 gives 2147483647.
    return number && *number == Saturate(*number) && SkipSpaces(text).empty() ? std::optional(Saturate(*number))
                                                                              : std::nullopt;
}

std::optional<double> ParseWholeDouble(WStrView text) {
    const std::optional<double> number = TakeDouble(text);
    return SkipSpaces(text).empty() ? number : std::nullopt;
}

uint32_t ParseHex32(WStrView text) {
    // The cut comes before the reading, so a sign or prefix counts among the eight: "0x12345678"
    // gives 0x123456.
    text = SkipSpaces(text).substr(0, 8);
    return TakeUInt32(text, 16).value_or(0);
}

double SnapToWhole(double value) {
    constexpr double kHair = 1e-12;  // relative; far above the error of a product, far below a step of its text
    const double whole = std::round(value);
    // 2.3 x 12700 comes out about 4e-12 below 29210, well within the 3e-8 allowed there. Near zero
    // the allowance vanishes, so 1e-15 stays as it is.
    return std::abs(value - whole) <= std::abs(whole) * kHair ? whole : value;
}

std::string FormatHex(uint32_t value, int min_digits) {
    char digits[8];
    char* first = std::end(digits);
    // Digits are written from the end backwards. The body runs at least once, so 0 gives "0", and
    // 0x1F with four digits gives "001F". The buffer limits the result to eight digits, whatever
    // the minimum.
    do {
        *--first = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    } while (first != digits && (value != 0 || std::end(digits) - first < min_digits));
    return {first, std::end(digits)};
}

std::string FormatFixed(double value, int decimals) {
    return Format(value, std::chars_format::fixed, decimals);
}

std::string FormatDouble(double value) {
    return FormatShortest(value);
}

std::string FormatFloat(float value) {
    return FormatShortest(value);
}

}  // namespace wordml
