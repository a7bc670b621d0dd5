// OLE dates: days since 1899-12-30 00:00, with the time of day as the fraction. They know no time zone.
#pragma once

#include <optional>

namespace wordml {

using OleDate = double;

struct DateFields {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;    // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateFields&) const = default;
};

// 0.0 for fields that name no moment of the years 100 to 9999.
OleDate DateFromTm(const DateFields& fields);

// Rounded to the nearest second. Nothing for 0.0, which stands for "no date", and outside those years.
std::optional<DateFields> TmFromDate(OleDate date);

}  // namespace wordml
