#include "vml/value_text.h"

#include <cstdlib>

#include "model/units.h"
#include "runtime/numbers.h"
#include "vml/shape_words.h"

namespace wordml::vml {
namespace {

constexpr int kRgbDigits = 6;

std::string FormatReference(ShapeColorReference reference) {
    std::string text(LookupEnumName(kColorSources, reference.source));
    const std::string_view operation = LookupEnumName(kColorOperations, reference.operation);
    if (text.empty() || operation.empty()) return text;
    return text + ' ' + std::string(operation) + '(' + std::to_string(reference.amount) + ')';
}

std::string FormatRgb(uint32_t rgb) {
    return '#' + FormatHex(rgb & kRgbMask, kRgbDigits);
}

}  // namespace

std::string FormatInteger(int32_t value) {
    return std::to_string(value);
}

std::string FormatBool(int32_t value) {
    return value != 0 ? "t" : "f";
}

// Once a step of the last decimal is at most half a unit, no number of that many decimals can miss by more.
std::string FormatScaled(int64_t value, int32_t scale) {
    if (value % scale == 0) return std::to_string(value / scale);  // as the search below would end at once
    const int64_t magnitude = std::abs(value);
    int64_t power = 1;
    for (int decimals = 0;; ++decimals, power *= 10) {
        int64_t digits = (magnitude * power + scale - 1) / scale;
        const auto number = [&] { return static_cast<double>(digits) / static_cast<double>(power); };
        // As a double, even the exact quotient may fall a hair short; it is read as whole, as the import does.
        const auto excess = [&] { return SnapToWhole(number() * scale) - static_cast<double>(magnitude); };
        if (excess() < 0) ++digits;
        if (excess() < 0.5 || power >= 2 * int64_t{scale})
            return FormatFixed(value < 0 ? -number() : number(), decimals);
    }
}

std::string FormatDecimal(int32_t value) {
    return FormatScaled(value, kFixedOne);
}

std::string FormatFraction(int32_t value) {
    return value % kFixedOne == 0 ? FormatInteger(value / kFixedOne) : FormatInteger(value) + 'f';
}

// A length is read by adding half a twip and truncating, which brings a negative one a twip nearer to 0. That twip is
// put back here, or a shape would creep with every save.
std::string FormatTwips(int32_t twips) {
    if (twips == 0) return "0";
    return FormatScaled(int64_t{twips} - (twips < 0 ? 1 : 0), kTwipsPerPoint) + "pt";
}

std::string FormatEmu(int32_t emu) {
    return emu == 0 ? "0" : FormatScaled(emu, kEmuPerPoint) + "pt";
}

std::string FormatColor(int32_t color) {
    const auto value = static_cast<ShapeColor>(color);
    if (value == kNoShapeColor) return {};
    return ShapeColorReference::Is(value) ? FormatReference(ShapeColorReference::From(value)) : FormatRgb(value);
}

std::string FormatBgrColor(int32_t color) {
    const auto value = static_cast<ShapeColor>(color);
    return value == kNoShapeColor || ShapeColorReference::Is(value) ? FormatColor(color)
                                                                    : FormatRgb(SwapRedAndBlue(value));
}

}  // namespace wordml::vml
