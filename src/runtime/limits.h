// The bounds within which any document is read.
#pragma once

#include <cstddef>

namespace wordml {

// A document that nests its elements deeper fails to import.
inline constexpr size_t kMaxElementDepth = 512;

// Nor may a document go beyond these, where the parser's work would grow with the square of the count.
inline constexpr size_t kMaxAttributesOfElement = 1024;
inline constexpr size_t kMaxNamespacesInScope = 2048;
inline constexpr size_t kMaxDistinctNames = size_t{1} << 17;

// A compound file with more streams and storages counts as damaged: its directory is read by recursion.
inline constexpr size_t kMaxCompoundFileEntries = 20'000;

// What the compressed parts of one document may expand to in all. A part beyond it counts as damaged.
inline constexpr size_t kMaxExpandedBytes = size_t{256} << 20;

// What a document's own entities and attribute defaults may expand to in all. A document beyond it fails to import.
inline constexpr size_t kMaxEntityExpansionBytes = size_t{10} << 20;

}  // namespace wordml
