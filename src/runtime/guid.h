// Class ids and other GUIDs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/wstr.h"

namespace wordml {

// The bytes in the order of the text form.
using Guid = std::array<uint8_t, 16>;

// With or without braces, in either case.
std::optional<Guid> ParseGuid(WStrView text);

// In braces and lower case.
std::string FormatGuid(const Guid& guid);

// A name-based GUID: the same name always gives the same one, and other names others.
Guid CreateGuidFromName(WStrView name);

}  // namespace wordml
