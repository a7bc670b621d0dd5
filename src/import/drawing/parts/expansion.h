// The two forms of compressed data in a document. Each states its expanded size, and fails unless it is exactly that
// and within the budget of what the document may still expand.
#pragma once

#include <optional>

#include "runtime/bytes.h"

namespace wordml {

// A metafile. The checksum is not looked at.
std::optional<Bytes> ExpandGzip(ByteView member, size_t& budget);

// A stream of the document's OLE data: the size, then zlib data.
std::optional<Bytes> ExpandOleStream(ByteView stream, size_t& budget);

}  // namespace wordml
