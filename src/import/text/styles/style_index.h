// The number that the import gives each style identifier, in the order in which it meets them.
#pragma once

#include <cstdint>

namespace wordml {

using StyleIndex = int32_t;

inline constexpr StyleIndex kNoStyle = -1;

// Stands in for the default paragraph style in places, since producers write that one first.
inline constexpr StyleIndex kFirstStyle = 0;

}  // namespace wordml
