// libwordml_qtcore.so: what the runtime and the filter take from Qt's Core.
#include "runtime/qt_core.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <algorithm>
#include <cmath>

namespace wordml {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr qint64 kJulianDayOfEpoch = 2415019;  // 1899-12-30
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
// The last day of the year 9999 is 2958465, so this bound lets all supported days through and
// still keeps the cast to an integer in range.
constexpr double kBeyondAnyYear = 4e6;

Guid FromQt(const QUuid& uuid) {
    Guid guid;
    // The temporary byte array lives until the end of this statement, so its pointer is good for
    // the copy.
    std::copy_n(uuid.toRfc4122().constData(), guid.size(), guid.begin());
    return guid;
}

// A null GUID that is written out in digits is a valid answer, so a null result counts as a
// failure unless the text holds those digits.
std::optional<Guid> ParseUuid(WStrView text) {
    const QStringView view(text.data(), static_cast<qsizetype>(text.size()));
    const QUuid uuid = QUuid::fromString(view);
    // Qt gives the null GUID for a text that it cannot read.
    if (uuid.isNull() && !view.contains(uuid.toString(QUuid::WithoutBraces))) return std::nullopt;
    return FromQt(uuid);
}

std::string FormatUuid(const Guid& guid) {
    return QUuid::fromRfc4122(QByteArrayView(guid.data(), guid.size())).toString().toStdString();
}

// A version 5 GUID is a hash of the space and the name: the same name gives the same GUID in any
// run, and a change to the space would change them all.
Guid CreateUuidFromName(WStrView name) {
    // The space of this library's names, so that they meet no GUID that another made from the same name.
    static const QUuid kNameSpace(0x6d1c2a5e, 0x93b4, 0x4f07, 0xa8, 0x1e, 0x52, 0xc0, 0x7d, 0x44, 0x9b, 0x31);
    return FromQt(
        QUuid::createUuidV5(kNameSpace, QStringView(name.data(), static_cast<qsizetype>(name.size())).toString()));
}

// Before the epoch the days count backwards but the time of day still forwards: -1.25 is 1899-12-29 06:00.
OleDate DateFromFields(const DateFields& fields) {
    // Zero doubles as "no date", which FieldsFromDate turns into nothing.
    if (fields.year < kFirstYear || fields.year > kLastYear) return 0;
    const QDate date(fields.year, fields.month, fields.day);
    const QTime time(fields.hour, fields.minute, fields.second);
    if (!date.isValid() || !time.isValid()) return 0;
    const auto days = static_cast<double>(date.toJulianDay() - kJulianDayOfEpoch);
    // The time takes the sign of the day. Day -1 at 06:00 is -1 - 0.25, while on day 0 it is
    // added, giving 0.25.
    return days + std::copysign(time.msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay, days);
}

std::optional<DateFields> FieldsFromDate(OleDate date) {
    // The comparison is negated so that NaN, which fails any comparison, is turned away too.
    if (date == 0 || !(std::abs(date) < kBeyondAnyYear)) return std::nullopt;
    const double days = std::trunc(date);
    // Rounding can give a full 86400 seconds. For 1.999999 the day is 1 and the seconds are 86400,
    // so the next line carries one day and the time becomes 00:00:00. The carry goes forwards for
    // negative dates too, as their time of day does.
    const auto seconds = static_cast<int>(std::lround(std::abs(date - days) * kSecondsPerDay));
    const QDate day = QDate::fromJulianDay(kJulianDayOfEpoch + static_cast<qint64>(days) + seconds / kSecondsPerDay);
    // Tested after the carry, which can push the last moment of 9999 into the next year.
    if (day.year() < kFirstYear || day.year() > kLastYear) return std::nullopt;
    return DateFields{day.year(), day.month(), day.day(), seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

// Takes the clock as the moment's own zone shows it, and drops the zone and the milliseconds.
DateFields ToFields(const QDateTime& moment) {
    const QDate day = moment.date();
    const QTime time = moment.time();
    return {day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()};
}

// With `local`, a time that names a zone is moved to the system's: 10:00Z becomes 12:00 where the
// clock is two hours ahead of UTC. Without it the clock stays as written, whatever zone stands
// beside it.
std::optional<DateFields> ParseIsoDate(WStrView text, bool local) {
    const QDateTime moment = QDateTime::fromString(QStringView(text.data(), std::ssize(text)), Qt::ISODate);
    if (!moment.isValid()) return std::nullopt;
    return ToFields(local ? moment.toLocalTime() : moment);
}

// The fields are taken as the system's local time, and are not checked here as DateFromFields
// checks its own.
DateFields LocalToUtc(const DateFields& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    return ToFields(QDateTime({year, month, day}, {hour, minute, second}).toUTC());
}

// Qt skips characters that are not Base64, so bad input gives fewer bytes and no failure.
Bytes DecodeBase64(std::string_view text) {
    const QByteArray bytes = QByteArray::fromBase64(QByteArray(text.data(), std::ssize(text)));
    return {bytes.begin(), bytes.end()};
}

// Commas are taken for separators of thousands wherever they stand: "1,234.5" is 1234.5, and "1,5"
// is 15. A text that is no number gives 0, and so does one that is infinite or NaN.
double ParseDoubleWithoutCommas(WStrView text) {
    const double number = QStringView(text).toString().remove(u',').toDouble();
    return qIsFinite(number) ? number : 0;
}

}  // namespace
}  // namespace wordml

// The functions above have internal linkage and are reached through this table. The extern "C"
// keeps its name plain for the lookup, and gives the const object the external linkage that it
// would otherwise lack.
extern "C" [[gnu::visibility("default")]] const wordml::QtCoreEntries wordml_qt_core{
    .parse_guid = wordml::ParseUuid,
    .format_guid = wordml::FormatUuid,
    .create_guid_from_name = wordml::CreateUuidFromName,
    .date_from_fields = wordml::DateFromFields,
    .fields_from_date = wordml::FieldsFromDate,
    .parse_iso_date = wordml::ParseIsoDate,
    .local_to_utc = wordml::LocalToUtc,
    .decode_base64 = wordml::DecodeBase64,
    .parse_double_without_commas = wordml::ParseDoubleWithoutCommas,
};
