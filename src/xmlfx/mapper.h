// The name mapper of the XmlFx framework. It only forwards to three callbacks, so that another filter of the host can
// use the framework with names of its own. A length of 0 means that the string is null-terminated.
#pragma once

#include "runtime/sax/sax_parser.h"
#include "wordml/filter.h"
#include "xmlfx/attr_set.h"

namespace wordml {

using NamespaceHandle = const void*;

using MapNameCallback = Token (*)(const char16_t* uri, const char16_t* name, unsigned uri_length, unsigned name_length);
using MapUriCallback = NamespaceHandle (*)(const char16_t* uri, unsigned length);
using MapNameInNsCallback = Token (*)(NamespaceHandle handle, const char16_t* name, unsigned length);

// The callbacks are the process's, and stay until they are replaced. Before the first call nothing is mapped.
WORDML_EXPORT void XmlFxSetGlobalMapper(MapNameCallback map_name, MapUriCallback map_uri,
                                        MapNameInNsCallback map_name_in_ns);

class WORDML_EXPORT XmlMapper {
public:
    static Token Map(const char16_t* uri, const char16_t* name, unsigned uri_length, unsigned name_length);
    static NamespaceHandle MapUri(const char16_t* uri, unsigned length);
    static Token Map(NamespaceHandle handle, const char16_t* name, unsigned length);

    // An element's attribute set. An attribute without a prefix is mapped in its element's namespace.
    static XmlAttrPtr Map(Attributes attributes, const char16_t* element_uri, const char16_t* element_name,
                          Token element_token);
};

}  // namespace wordml
