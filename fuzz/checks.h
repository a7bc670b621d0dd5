// What must hold for any bytes at all. Each check throws std::logic_error when it does not; the sanitizers see the
// rest.
#pragma once

#include "runtime/bytes.h"

namespace wordml::fuzz {

// A document that imports also exports, whole and as its first equation, to well-formed XML that imports again.
void CheckDocument(ByteView xml);

// The first byte chooses one of the binary and VML value parsers, which is given the rest.
void CheckValues(ByteView input);

}  // namespace wordml::fuzz
