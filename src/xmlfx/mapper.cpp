/*
 * Forwards each lookup to a callback held in one struct for the process, and answers with the
 * unmapped token or a null handle where that callback is null. Setting them takes no lock, so it
 * has to be done before other threads map names.
 */
#include "xmlfx/mapper.h"

#include "xmlfx/attr_set_impl.h"

namespace wordml {
namespace {

struct {
    MapNameCallback map_name = nullptr;
    MapUriCallback map_uri = nullptr;
    MapNameInNsCallback map_name_in_ns = nullptr;
} slots;

}  // namespace

void XmlFxSetGlobalMapper(MapNameCallback map_name, MapUriCallback map_uri, MapNameInNsCallback map_name_in_ns) {
    slots = {map_name, map_uri, map_name_in_ns};
}

Token XmlMapper::Map(const char16_t* uri, const char16_t* name, unsigned uri_length, unsigned name_length) {
    return slots.map_name ? slots.map_name(uri, name, uri_length, name_length) : kUnmappedToken;
}

NamespaceHandle XmlMapper::MapUri(const char16_t* uri, unsigned length) {
    return slots.map_uri ? slots.map_uri(uri, length) : nullptr;
}

Token XmlMapper::Map(NamespaceHandle handle, const char16_t* name, unsigned length) {
    return slots.map_name_in_ns ? slots.map_name_in_ns(handle, name, length) : kUnmappedToken;
}

XmlAttrPtr XmlMapper::Map(Attributes attributes, const char16_t* element_uri, const char16_t* element_name,
                          Token element_token) {
    return XmlRoAttrImpl::ForElement(element_token, element_name, attributes, [element_uri](const SaxName& name) {
        // An empty URI means no prefix, and the element's is taken instead. Both strings are
        // null-terminated, which the lengths of 0 rely on.
        return Map(name.uri->empty() ? element_uri : name.uri->c_str(), name.local.c_str(), 0, 0);
    });
}

}  // namespace wordml
