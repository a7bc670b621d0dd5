#include "runtime/ole_date.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace wordml {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr qint64 kJulianDayOfEpoch = 2415019;  // 1899-12-30
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr double kBeyondAnyYear = 4e6;

}  // namespace

// Before the epoch the days count backwards but the time of day still forwards: -1.25 is 1899-12-29 06:00.
OleDate DateFromTm(const DateFields& fields) {
    if (fields.year < kFirstYear || fields.year > kLastYear) return 0;
    const QDate date(fields.year, fields.month, fields.day);
    const QTime time(fields.hour, fields.minute, fields.second);
    if (!date.isValid() || !time.isValid()) return 0;
    const auto days = static_cast<double>(date.toJulianDay() - kJulianDayOfEpoch);
    return days + std::copysign(time.msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay, days);
}

std::optional<DateFields> TmFromDate(OleDate date) {
    if (date == 0 || !(std::abs(date) < kBeyondAnyYear)) return std::nullopt;
    const double days = std::trunc(date);
    const auto seconds = static_cast<int>(std::lround(std::abs(date - days) * kSecondsPerDay));
    const QDate day = QDate::fromJulianDay(kJulianDayOfEpoch + static_cast<qint64>(days) + seconds / kSecondsPerDay);
    if (day.year() < kFirstYear || day.year() > kLastYear) return std::nullopt;
    return DateFields{day.year(), day.month(), day.day(), seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace wordml
