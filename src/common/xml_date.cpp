#include "common/xml_date.h"

#include <QDateTime>
#include <cstdio>

namespace wordml {

std::string FormatXmlDateTime(OleDate date) {
    constexpr DateFields kNoDate{.year = 1899, .month = 12, .day = 31};
    const auto [year, month, day, hour, minute, second] = TmFromDate(date).value_or(kNoDate);
    char text[80];
    std::snprintf(text, sizeof text, "%02d-%02d-%02dT%02d:%02d:%02dZ", year, month, day, hour, minute, second);
    return text;
}

std::optional<OleDate> ParseXmlDateTime(WStrView text, TimeZone zone) {
    QDateTime moment = QDateTime::fromString(QStringView(text.data(), std::ssize(text)), Qt::ISODate);
    if (!moment.isValid()) return std::nullopt;
    if (zone == TimeZone::Local) moment = moment.toLocalTime();
    const QDate day = moment.date();
    const QTime time = moment.time();
    return DateFromTm({day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()});
}

}  // namespace wordml
