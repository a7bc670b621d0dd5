// The numbers in VML attributes: lists of lengths with their units, and fractions in 16.16 fixed point.
#pragma once

#include <optional>
#include <vector>

#include "runtime/wstr.h"

namespace wordml {

enum class VmlUnit { None, Centimetre, Millimetre, Inch, Point, Pixel, Percent, Pica, Em, Ex, Fraction = 11 };

struct VmlValue {
    std::optional<double> number;
    VmlUnit unit = VmlUnit::None;  // also for a word that names no unit

    bool operator==(const VmlValue&) const = default;
};

// Entries end at a blank, a comma or a semicolon. An empty one keeps its place.
std::vector<VmlValue> ParseVmlValueList(WStrView text);

// The list's first entry.
VmlValue ParseVmlValue(WStrView text);

// No unit means pixels; the relative units do not convert. Twips come with 0.5 added, ready to be truncated.
std::optional<double> VmlValueToTwips(const VmlValue& value);
std::optional<double> VmlValueToPoints(const VmlValue& value);
std::optional<double> VmlValueToEmu(const VmlValue& value);

// Truncates toward zero, once a hair is no longer a unit (SnapToWhole). A number that does not fit counts as absent.
std::optional<int32_t> Truncated(std::optional<double> number);

// "0.5", "50%" and "32768f" all give 32768, and no number gives 0. A text that begins with "." takes no suffix.
double ParseVmlFraction(WStrView text);

inline std::optional<int32_t> ParseVmlFixed(WStrView text) {
    return Truncated(ParseVmlFraction(text));
}

// The entries in 16.16 fixed point. One with a suffix other than "f" is left out, and loses its place.
std::vector<std::optional<double>> ParseVmlShadowMatrix(WStrView text);

}  // namespace wordml
