/*
 * Gives the dispatcher a token for each start tag, and an attribute set only if it asks for one.
 * Tokens are remembered by SaxName::index, so elements and attributes share one table.
 */
#include "xmlfx/sax_adaptor.h"

#include <algorithm>

#include "xmlfx/mapper.h"

namespace wordml {

void XmlAttrSaxAdaptor::StartElement(const SaxName& name, AttributeReader& attributes) {
    Token token = Map(name.uri, name);
    // Map has just made or refreshed this entry, so the flag belongs to this URI.
    if (token == kUnmappedToken && mapped_[name.index].is_foreign) token = kForeignToken;
    dispatcher_.StartElement(token, [&] {
        return XmlRoAttrImpl::ForElement(pool_, token, name.local, attributes.Read(), [&](const SaxName& attribute) {
            return Map(attribute.uri->empty() ? name.uri : attribute.uri, attribute);
        });
    });
}

Token XmlAttrSaxAdaptor::Map(const WStr* uri, const SaxName& name) {
    if (name.index >= mapped_.size()) mapped_.resize(name.index + 1);
    MappedName& mapped = mapped_[name.index];
    // URIs are compared by address: the same text at another address is only mapped again. A new
    // entry holds null and never matches.
    if (mapped.uri != uri) {
        const Token token = XmlMapper::Map(uri->c_str(), name.local.c_str(), static_cast<unsigned>(uri->size()),
                                           static_cast<unsigned>(name.local.size()));
        mapped = {uri, token, token == kUnmappedToken && IsForeign(*uri)};
    }
    return mapped.token;
}

bool XmlAttrSaxAdaptor::IsForeign(const WStr& uri) const {
    if (XmlMapper::MapUri(uri.c_str(), static_cast<unsigned>(uri.size()))) return false;
    return std::ranges::find(ignored_namespaces_, uri) == ignored_namespaces_.end();
}

}  // namespace wordml
