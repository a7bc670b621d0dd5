// A hash map by name, in which a name can be looked up without being copied.
#pragma once

#include <unordered_map>

#include "runtime/wstr.h"

namespace wordml {

struct WStrHash : std::hash<WStrView> {
    using is_transparent = void;
};

template <class T>
using WStrMap = std::unordered_map<WStr, T, WStrHash, std::equal_to<>>;

}  // namespace wordml
