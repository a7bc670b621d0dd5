/*
 * Splits VML attribute texts into numbers with suffixes and converts them. Both list parsers take
 * their entries from the front of a view through TakeEntry, which moves the view on until it is
 * empty; they differ in what they do with the suffix. The conversions send pixels through
 * PixelsToTwips and the other fixed units through Convert, and EMUs are reached by way of points.
 * A number that is absent stays absent through all of them.
 */
#include "common/vml_value.h"

#include "common/unit_conversions.h"
#include "model/enum_name_map.h"
#include "model/shape_types.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr auto kVmlUnitTable = LoadEnumTable<VmlUnit>({
    {"cm", VmlUnit::Centimetre},
    {"mm", VmlUnit::Millimetre},
    {"in", VmlUnit::Inch},
    {"pt", VmlUnit::Point},
    {"px", VmlUnit::Pixel},
    {"%", VmlUnit::Percent},
    {"pc", VmlUnit::Pica},
    {"em", VmlUnit::Em},
    {"ex", VmlUnit::Ex},
    {"f", VmlUnit::Fraction},
});

// The suffix points into the text that was parsed, so that text must outlive the entry.
struct ListEntry {
    std::optional<double> number;
    WStrView suffix;
};

constexpr bool IsVmlValueSeparator(char16_t unit) {
    return unit == u' ' || unit == u',' || unit == u';';
}

// White space may stand between the sign and the digits.
std::optional<double> ParseSignedNumber(WStrView& text) {
    const bool negative = text.starts_with(u'-');
    // The sign is consumed even if no number follows, and so does not turn up in the suffix.
    if (negative) text.remove_prefix(1);
    const std::optional<double> number = TakeDouble(text);
    return number && negative ? -*number : number;
}

// Takes the entry, one separator and the white space behind it.
ListEntry TakeEntry(WStrView& text) {
    const std::optional<double> number = ParseSignedNumber(text);
    const WStrView suffix(text.begin(), std::ranges::find_if(text, IsVmlValueSeparator));
    // The limit serves the last entry, which has no separator behind it. As a single separator is
    // taken, "1,,2" has an empty entry in the middle, and so has "1 , 2", where the blank already
    // ends the first one. At least one character goes each time, so the callers' loops come to an
    // end.
    text = SkipSpaces(text.substr(std::min(suffix.size() + 1, text.size())));
    return {number, suffix};
}

VmlValue TakeValue(WStrView& text) {
    const auto [number, suffix] = TakeEntry(text);
    return {number, LookupEnumValue(kVmlUnitTable, suffix)};
}

// For the units of a fixed size.
std::optional<double> Convert(double number, VmlUnit unit, double target_per_point) {
    // The target is given as its units per point, 20 for twips and 1 for points: 1 cm is 72 * 20 /
    // 25.4 * 10, about 566.9 twips.
    const double per_millimetre = kPointsPerInch * target_per_point / kMillimetresPerInch;
    switch (unit) {
        case VmlUnit::Point: return number * target_per_point;
        case VmlUnit::Inch: return number * (kPointsPerInch * target_per_point);
        case VmlUnit::Millimetre: return number * per_millimetre;
        case VmlUnit::Centimetre: return number * kMillimetresPerCentimetre * per_millimetre;
        default: return std::nullopt;
    }
}

bool IsInPixels(const VmlValue& value) {
    return value.unit == VmlUnit::None || value.unit == VmlUnit::Pixel;
}

}  // namespace

std::vector<VmlValue> ParseVmlValueList(WStrView text) {
    std::vector<VmlValue> list;
    // A separator at the very end adds no entry, since nothing is left of the text by then.
    for (text = SkipSpaces(text); !text.empty();) list.push_back(TakeValue(text));
    return list;
}

VmlValue ParseVmlValue(WStrView text) {
    text = SkipSpaces(text);
    return TakeValue(text);
}

std::optional<double> VmlValueToTwips(const VmlValue& value) {
    if (!value.number) return std::nullopt;
    if (IsInPixels(value)) return PixelsToTwips(*value.number);
    const std::optional<double> twips = Convert(*value.number, value.unit, kTwipsPerPoint);
    // The half is added here for the other units alone, as PixelsToTwips has already added its
    // own: "1pt" gives 20.5.
    return twips ? *twips + 0.5 : twips;
}

std::optional<double> VmlValueToPoints(const VmlValue& value) {
    if (!value.number) return std::nullopt;
    if (IsInPixels(value)) return PixelsToTwips(*value.number) / kTwipsPerPoint;
    return Convert(*value.number, value.unit, 1);
}

std::optional<double> VmlValueToEmu(const VmlValue& value) {
    // Zero is zero in any unit, so "0%" gives 0 although a percentage does not convert otherwise.
    // It also keeps the half twip of the pixel conversion out. An absent number does not compare
    // equal to 0.
    if (value.number == 0.0) return 0.0;
    const std::optional<double> points = VmlValueToPoints(value);
    return points ? *points * kEmuPerPoint : points;
}

std::optional<int32_t> Truncated(std::optional<double> number) {
    return number ? TruncateToInt32(SnapToWhole(*number)) : std::nullopt;
}

double ParseVmlFraction(WStrView text) {
    // Must be settled before TakeDouble moves the text past its first character. So "0.5%" gives
    // 327.68, but ".5%" gives 32768, its percent sign unheeded.
    const bool takes_suffix = !text.starts_with(u'.');
    const double number = TakeDouble(text).value_or(0);
    if (takes_suffix && text.starts_with(u'f')) return number;
    return (takes_suffix && text.starts_with(u'%') ? number / 100 : number) * kFixedOne;
}

std::vector<std::optional<double>> ParseVmlShadowMatrix(WStrView text) {
    std::vector<std::optional<double>> matrix;
    for (text = SkipSpaces(text); !text.empty();) {
        const auto [number, suffix] = TakeEntry(text);
        // An empty entry is kept as an absent number, so the places behind it hold: "1,,32768f"
        // gives 65536, nothing, 32768.
        if (suffix.empty()) matrix.push_back(number ? *number * kFixedOne : number);
        if (suffix.ends_with(u'f')) matrix.push_back(number);
    }
    return matrix;
}

}  // namespace wordml
