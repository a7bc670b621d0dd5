/*
 * Converts between OLE dates, which count days with the time as a fraction, and ISO 8601 text or a
 * count of minutes. Calendar fields are the step between a date and its text in both directions,
 * and local time is brought to UTC on those fields.
 */
#include "common/xml_date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/qt_core.h"

namespace wordml {
namespace {

// Day 0 of OLE dates is 30 December 1899, which makes 1 January 1900 day 2.
constexpr OleDate kStartOf1900 = 2;
constexpr double kMinutesPerDay = 24 * 60;

}  // namespace

std::string FormatXmlDateTime(OleDate date) {
    constexpr DateFields kNoDate{.year = 1899, .month = 12, .day = 31};
    const auto [year, month, day, hour, minute, second] = TmFromDate(date).value_or(kNoDate);
    char text[80];
    std::snprintf(text, sizeof text, "%02d-%02d-%02dT%02d:%02d:%02dZ", year, month, day, hour, minute, second);
    return text;
}

std::string FormatFileTime(OleDate local_date) {
    const auto fields = TmFromDate(local_date);
    // Without calendar fields there is nothing to shift, and the fixed text for such a date is
    // written.
    if (!fields) return FormatXmlDateTime(local_date);
    return FormatXmlDateTime(DateFromTm(QtCore().local_to_utc(*fields)));
}

std::optional<OleDate> ParseXmlDateTime(WStrView text, TimeZone zone) {
    const auto fields = QtCore().parse_iso_date(text, zone == TimeZone::Local);
    if (!fields) return std::nullopt;
    return DateFromTm(*fields);
}

OleDate OleDateFromMinutes(uint32_t minutes) {
    return kStartOf1900 + minutes / kMinutesPerDay;
}

uint32_t MinutesFromOleDate(OleDate date) {
    // Rounded because most minutes have no exact fraction of a day: 720 minutes are 2.5, but one
    // minute is 1/1440.
    const double minutes = std::round((date - kStartOf1900) * kMinutesPerDay);
    // Dates before 1900 give 0, and a count too large for the type gives its maximum, as the bare
    // cast would be undefined for either.
    return minutes > 0 ? static_cast<uint32_t>(std::min<double>(minutes, UINT32_MAX)) : 0;
}

}  // namespace wordml
