// Telling a Word 2003 XML document by its first bytes.
#pragma once

#include "runtime/stream.h"

namespace wordml {

// Ok or Unexpected; for a file that cannot be opened, the reason.
Result IsWordDocumentStream(IStream& stream);
Result FormatCorrectFile(WStrView path);

}  // namespace wordml
