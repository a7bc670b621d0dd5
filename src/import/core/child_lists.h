// Which children the containers of text accept.
#pragma once

#include <algorithm>
#include <span>

#include "xmlfx/token.h"

namespace wordml {

// A tok::<prefix>::kNamespace among the entries stands for every element of that namespace.
using ChildList = std::span<const Token>;

constexpr bool IsListed(ChildList list, Token token) {
    return std::any_of(list.begin(), list.end(),
                       [token](Token entry) { return entry == token || entry == NamespaceOf(token); });
}

// Any element of the two namespaces: a producer may wrap words in tags of its own choice.
constexpr bool IsSmartTag(Token token) {
    return NamespaceOf(token) == tok::st::kNamespace || NamespaceOf(token) == tok::contacts::kNamespace;
}

// An element that only groups paragraphs and tables, which are read as those of its parent. A chunk's own lists,
// styles and fonts are not read: what they define is the chunk's alone.
constexpr bool IsBlockGroup(Token token) {
    return token == tok::wx::pBdrGroup || token == tok::w::cfChunk;
}

// Both passes go by these lists, so that they see the same content.

// Of a header, a footer, a note or a text box.
inline constexpr Token kStoryChildren[] = {tok::w::p,       tok::w::tbl,        tok::aml::annotation, tok::w::permStart,
                                           tok::w::permEnd, tok::wx::pBdrGroup, tok::w::cfChunk,      kForeignToken};

inline constexpr Token kSubSectionChildren[] = {
    tok::w::p,          tok::w::tbl,     tok::w::sectPr, tok::aml::annotation, tok::wx::sub_section,
    tok::wx::pBdrGroup, tok::w::cfChunk, kForeignToken};

}  // namespace wordml
