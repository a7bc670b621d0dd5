// This filter's callbacks for the name mapper: they look names up in the lists of keywords.txt.
#pragma once

#include "xmlfx/mapper.h"

namespace wordml {

// A name that is not listed is reported to the debugger output, with its URI.
Token GlobalMapName(const char16_t* uri, const char16_t* name, unsigned uri_length, unsigned name_length);

NamespaceHandle GlobalMapUri(const char16_t* uri, unsigned length);
Token GlobalMapNameInNs(NamespaceHandle handle, const char16_t* name, unsigned length);

}  // namespace wordml
