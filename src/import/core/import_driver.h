// The two passes of an import.
#pragma once

#include <optional>

#include "runtime/sax/sax_parser.h"

namespace wordml {

class RXmlImportContext;

// Both give the first fatal error of either pass; a medium that cannot be opened or read is one too. A well-formed
// document with another root imports nothing and is no error.
std::optional<SaxError> ImportDocumentFromFile(RXmlImportContext& context, WStrView path);
std::optional<SaxError> ImportDocumentFromStream(RXmlImportContext& context, IStream& stream);

}  // namespace wordml
