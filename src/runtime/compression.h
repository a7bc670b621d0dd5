// Deflate compression.
#pragma once

#include <optional>

#include "runtime/bytes.h"

namespace wordml {

enum class DeflateFormat { Zlib, Raw, Gzip };

Bytes ZlibCompress(ByteView data, DeflateFormat format);

// Whether the data begins as a gzip member does.
bool IsGzipData(ByteView data);

// The output grows as it is made, and never beyond `max_size`: nothing for data that is damaged, cut off or longer.
// `budget` is what the document may still expand; all that was made is taken from it, also by a failure.
std::optional<Bytes> ZlibInflate(ByteView data, DeflateFormat format, size_t max_size, size_t& budget);

}  // namespace wordml
