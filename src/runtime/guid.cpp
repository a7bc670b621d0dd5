/*
 * Forwards each call to the table from QtCore(), whose loading at first use can throw
 * std::runtime_error.
 */
#include "runtime/guid.h"

#include "runtime/qt_core.h"

namespace wordml {

std::optional<Guid> ParseGuid(WStrView text) {
    return QtCore().parse_guid(text);
}

std::string FormatGuid(const Guid& guid) {
    return QtCore().format_guid(guid);
}

Guid CreateGuidFromName(WStrView name) {
    return QtCore().create_guid_from_name(name);
}

}  // namespace wordml
