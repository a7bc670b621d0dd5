#include "xmlfx/sax_adaptor.h"

#include "xmlfx/mapper.h"

namespace wordml {

void XmlAttrSaxAdaptor::StartElement(const SaxName& name, AttributeReader& attributes) {
    const Token token = Map(name.uri, name);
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
        mapped = {uri, XmlMapper::Map(uri->c_str(), name.local.c_str(), static_cast<unsigned>(uri->size()),
                                      static_cast<unsigned>(name.local.size()))};
    }
    return mapped.token;
}

}  // namespace wordml
