// Tokens: the numbers by which handlers know element and attribute names. keywords.txt lists them.
#pragma once

#include <cstdint>
#include <string_view>

namespace wordml {

using Token = uint32_t;

inline constexpr Token kUnmappedToken = 0;
inline constexpr Token kTextToken = 0xFFFFFFFF;  // a piece of text among the entries of an attribute set

// An element of a namespace that the format does not define, or of none, such as one of the schema that a document has
// attached. The mapper gives such names 0, as it gives every name that it does not know; the SAX adaptor tells these
// apart, since their content is the document's.
inline constexpr Token kForeignToken = 0xFFFE0000;

// To be compared with a tok::<prefix>::kNamespace.
constexpr Token NamespaceOf(Token token) {
    return token & 0xFFFF0000;
}

}  // namespace wordml

#include "xmlfx/tokens.h"  // IWYU pragma: export
