// The host numbers its built-in styles and the format names them: the way from each to the other.
#pragma once

#include <cstdint>

#include "runtime/wstr.h"

namespace wordml {

inline constexpr int32_t kBuiltinStyleCount = 260;

// Empty for an index that has no name.
WStrView GetBuiltinStyleName(int32_t index);

// The name under which a style is saved: a built-in style has its English name, whatever the host calls it. The host
// keeps a style's aliases in its name, behind a comma, and they are part of this name.
WStrView GetSavedStyleName(int32_t builtin_index, WStrView host_name);

// Case matters. A name that is not known gives sti::kUser.
int32_t LookupBuiltinStyleId(WStrView name);

}  // namespace wordml
