// Which children the containers of text accept. Both passes go by these lists, so that they see the same content.
#pragma once

#include <algorithm>
#include <span>

#include "xmlfx/token.h"

namespace wordml {

using ChildList = std::span<const Token>;

constexpr bool IsListed(ChildList list, Token token) {
    return std::find(list.begin(), list.end(), token) != list.end();
}

// Any element of the two namespaces: a producer may wrap words in tags of its own choice.
constexpr bool IsSmartTag(Token token) {
    return NamespaceOf(token) == tok::st::kNamespace || NamespaceOf(token) == tok::contacts::kNamespace;
}

// Of a header, a footer or a note.
inline constexpr Token kStoryChildren[] = {tok::w::p,         tok::w::tbl,     tok::aml::annotation,
                                           tok::w::permStart, tok::w::permEnd, tok::wx::pBdrGroup};

}  // namespace wordml
