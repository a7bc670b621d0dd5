// The bounds within which any document is read.
#pragma once

#include <cstddef>

namespace wordml {

// A document that nests its elements deeper fails to import.
inline constexpr size_t kMaxElementDepth = 512;

// What the compressed parts of one document may expand to in all. A part beyond it counts as damaged.
inline constexpr size_t kMaxExpandedBytes = size_t{256} << 20;

// What the references to a document's own entities may expand to in all. A document beyond it fails to import.
inline constexpr size_t kMaxEntityExpansionBytes = size_t{10} << 20;

}  // namespace wordml
