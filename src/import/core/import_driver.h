// The two passes of an import.
#pragma once

#include <optional>

#include "runtime/sax/sax_parser.h"

namespace wordml {

class RXmlImportContext;

// Both give the first fatal error of either pass; a medium that cannot be opened or read is one too, and so is a
// well-formed document whose root is not w:wordDocument, which the first pass finds before anything is imported.
std::optional<SaxError> ImportDocumentFromFile(RXmlImportContext& context, WStrView path);
std::optional<SaxError> ImportDocumentFromStream(RXmlImportContext& context, IStream& stream);

}  // namespace wordml
