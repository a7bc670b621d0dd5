// Tokens: the numbers by which handlers know element and attribute names. keywords.txt lists them.
#pragma once

#include <cstdint>
#include <string_view>

namespace wordml {

using Token = uint32_t;

inline constexpr Token kUnmappedToken = 0;
inline constexpr Token kTextToken = 0xFFFFFFFF;  // a piece of text among the entries of an attribute set

// To be compared with a tok::<prefix>::kNamespace.
constexpr Token NamespaceOf(Token token) {
    return token & 0xFFFF0000;
}

}  // namespace wordml

#include "xmlfx/tokens.h"  // IWYU pragma: export
