// The ProgIDs of OLE classes. There is no class registry, so a ProgID made here spells its class id out.
#pragma once

#include "runtime/guid.h"

namespace wordml {

// Each is the inverse of the other, for any class id.
inline WStr ProgIDFromCLSID(const Guid& class_id) {
    return FromUtf8(FormatGuid(class_id));
}

inline std::optional<Guid> CLSIDFromProgID(WStrView prog_id) {
    return ParseGuid(prog_id);
}

}  // namespace wordml
