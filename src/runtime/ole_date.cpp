/*
 * Passes dates to the table from QtCore(), so the first call may load the library.
 */
#include "runtime/ole_date.h"

#include "runtime/qt_core.h"

namespace wordml {

OleDate DateFromTm(const DateFields& fields) {
    return QtCore().date_from_fields(fields);
}

std::optional<DateFields> TmFromDate(OleDate date) {
    return QtCore().fields_from_date(date);
}

}  // namespace wordml
