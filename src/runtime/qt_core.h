// What the runtime and the filter take from Qt's Core: GUIDs, the calendar, and a few readings of text. It is loaded
// by the first call that needs it.
#pragma once

#include <optional>
#include <string>

#include "runtime/bytes.h"
#include "runtime/guid.h"
#include "runtime/ole_date.h"
#include "runtime/wstr.h"

namespace wordml {

// What libwordml_qtcore.so exports as wordml_qt_core.
struct QtCoreEntries {
    std::optional<Guid> (*parse_guid)(WStrView text);
    std::string (*format_guid)(const Guid& guid);
    Guid (*create_guid_from_name)(WStrView name);

    OleDate (*date_from_fields)(const DateFields& fields);
    std::optional<DateFields> (*fields_from_date)(OleDate date);
    // ISO 8601 as Qt reads it, in local time or as written. Nothing for text that is not a date.
    std::optional<DateFields> (*parse_iso_date)(WStrView text, bool local);
    DateFields (*local_to_utc)(const DateFields& fields);

    Bytes (*decode_base64)(std::string_view text);
    // Nothing finite, such as a text that is no number, is 0.
    double (*parse_double_without_commas)(WStrView text);
};

const QtCoreEntries& QtCore();

}  // namespace wordml
