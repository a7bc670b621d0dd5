#include "xmlfx/sax_adaptor.h"

#include "xmlfx/mapper.h"

namespace wordml {

void XmlAttrSaxAdaptor::StartElement(const SaxName& name, AttributeReader& attributes) {
    Token token = Map(name.uri, name);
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
    if (mapped.uri != uri) {
        const auto uri_length = static_cast<unsigned>(uri->size());
        const Token token =
            XmlMapper::Map(uri->c_str(), name.local.c_str(), uri_length, static_cast<unsigned>(name.local.size()));
        mapped = {uri, token, token == kUnmappedToken && !XmlMapper::MapUri(uri->c_str(), uri_length)};
    }
    return mapped.token;
}

}  // namespace wordml
