// Numbers to and from text, whatever the locale, and arithmetic that stays defined for any number in a file.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "runtime/wstr.h"

namespace wordml {

// The Take functions read the longest number at the start of the text, after any white space, and remove what they
// read. Without a number they give nothing and leave the text alone.

// As a 32-bit wcstoul: a negative number wraps, and one that is too large gives 0xFFFFFFFF.
std::optional<uint32_t> TakeUInt32(WStrView& text, int base = 10);

// As a 32-bit wcstol: a number that is too large saturates.
std::optional<int32_t> TakeInt32(WStrView& text);

// As wcstod, for decimal numbers that are finite: "nan", "inf" and 1e999 are not numbers.
std::optional<double> TakeDouble(WStrView& text);

// The same readers for a whole value; without a number they give 0.
uint32_t ParseUInt32(WStrView text);
int32_t ParseInt32(WStrView text);
double ParseDouble(WStrView text);

// For a value that must hold nothing but the number, and perhaps white space round it.
std::optional<int32_t> ParseWholeInt32(WStrView text);
std::optional<double> ParseWholeDouble(WStrView text);

// As "%8x": at most eight hexadecimal digits.
uint32_t ParseHex32(WStrView text);

std::string FormatHex(uint32_t value, int min_digits);  // upper case
std::string FormatFixed(double value, int decimals);    // as "%.*f"

// The shortest text that reads back as the same number: "74.1", not "74.09999999999999". It has an exponent only where
// "%g" would have one, as in "1e+21". A float has the digits of the float, not those of the double that it widens to.
std::string FormatDouble(double value);
std::string FormatFloat(float value);

template <class T>
WStr ToWStr(T integer) {
    return FromUtf8(std::to_string(integer));
}

// A product such as 2.3 x 12700 falls a hair short of the whole number that its decimal text means. This gives that
// whole number for it, and any other value as it is.
double SnapToWhole(double value);

// Truncates toward zero; nothing for a value that is not finite or does not fit.
constexpr std::optional<int32_t> TruncateToInt32(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
    return static_cast<int32_t>(value);
}

// The nearest 32-bit value. Compute in 64 bits or in doubles, then come back through one of these.
constexpr int32_t Saturate(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : static_cast<int32_t>(value);
}

constexpr int32_t SaturateTruncated(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return TruncateToInt32(value).value_or(value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0);
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturate(int64_t{a} + b);
}

constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
    return Saturate(int64_t{a} - b);
}

constexpr int32_t SaturatingMul(int32_t a, int32_t b) {
    return Saturate(int64_t{a} * b);
}

constexpr uint32_t MakeDword(uint16_t low, uint16_t high) {
    return (uint32_t{high} << 16) + low;
}

constexpr uint16_t LoWord(uint32_t value) {
    return static_cast<uint16_t>(value);
}

constexpr uint16_t HiWord(uint32_t value) {
    return static_cast<uint16_t>(value >> 16);
}

}  // namespace wordml
