// The bounds within which any document is read.
#pragma once

#include <cstddef>

namespace wordml {

// A document that nests its elements deeper fails to import.
inline constexpr size_t kMaxElementDepth = 512;

// Nor may a document go beyond these, where the parser's work would grow with the square of the count.
inline constexpr size_t kMaxAttributesOfElement = 1024;
// The parser looks each prefix up through all those in scope: 2048 made a file of short elements seven times slower.
inline constexpr size_t kMaxNamespacesInScope = 256;
inline constexpr size_t kMaxDistinctNames = size_t{1} << 17;
inline constexpr size_t kMaxDtdBytes = size_t{64} << 10;  // roughly: it is measured between chunks

// Detection looks for the root element within so many first bytes, which a pipe is read for before anything else.
inline constexpr size_t kDetectionHeadBytes = size_t{64} << 10;

// A document that comes through a pipe is held in memory whole, and a longer one is refused. A file is read in place.
inline constexpr size_t kMaxPipedDocumentBytes = size_t{512} << 20;

// A compound file with more streams and storages counts as damaged: its directory is read by recursion.
inline constexpr size_t kMaxCompoundFileEntries = 20'000;

// What the compressed parts of one document may expand to in all. A part beyond it counts as damaged.
inline constexpr size_t kMaxExpandedBytes = size_t{256} << 20;

// What a document's own entities and attribute defaults may expand to in all. A document beyond it fails to import.
inline constexpr size_t kMaxEntityExpansionBytes = size_t{10} << 20;

// What the data of embedded objects may expand to when it is named again: each copy is saved on its own.
inline constexpr size_t kMaxRepeatedObjectBytes = size_t{16} << 20;

// A style with more bases above it loses its own base.
inline constexpr size_t kMaxStyleDepth = 256;

// Each note in a header makes the host move its other notes. The paragraphs of further ones stay in the header.
inline constexpr size_t kMaxHeaderNotes = 256;

// A longer name is cut: it is saved with every run that its author has changed.
inline constexpr size_t kMaxAuthorLength = 255;

}  // namespace wordml
