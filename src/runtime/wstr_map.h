// A hash map by name, in which a name can be looked up without being copied.
#pragma once

#include <unordered_map>

#include "runtime/wstr.h"

namespace wordml {

// Not noexcept, so that a map keeps each key's hash code, and a rehash or a failed comparison reads no key again.
struct WStrHash {
    using is_transparent = void;
    size_t operator()(WStrView text) const { return std::hash<WStrView>{}(text); }
};

template <class T>
using WStrMap = std::unordered_map<WStr, T, WStrHash, std::equal_to<>>;

}  // namespace wordml
