// Joins the SAX parser to a dispatcher: names become tokens, and attribute lists attribute sets.
#pragma once

#include <span>

#include "runtime/sax/sax_parser.h"
#include "xmlfx/attr_set_impl.h"
#include "xmlfx/dispatcher.h"

namespace wordml {

// Serves one parse, in which it asks XmlMapper about each name once.
class XmlAttrSaxAdaptor final : public ContentHandler {
public:
    // The elements of an ignored namespace are not told apart from those of the format that the mapper does not know.
    explicit XmlAttrSaxAdaptor(XmlAttrDispatcher& dispatcher, std::span<const WStr> ignored_namespaces = {})
        : dispatcher_(dispatcher), pool_(XmlRoAttrImpl::GetPool()), ignored_namespaces_(ignored_namespaces) {}

    void StartPrefixMapping(WStrView prefix, WStrView uri) override { dispatcher_.StartPrefixMapping(prefix, uri); }
    void StartElement(const SaxName& name, AttributeReader& attributes) override;
    void EndElement() override { dispatcher_.EndElement(); }
    void Characters(std::string_view utf8) override { dispatcher_.Characters(utf8); }

private:
    // An attribute without a prefix is mapped anew whenever its element's namespace is another than the last time.
    struct MappedName {
        const WStr* uri = nullptr;
        Token token = kUnmappedToken;
        bool is_foreign = false;  // unmapped, and of a namespace that the mapper does not know
    };

    Token Map(const WStr* uri, const SaxName& name);
    bool IsForeign(const WStr& uri) const;

    XmlAttrDispatcher& dispatcher_;
    XmlRoAttrImpl::Pool& pool_;
    std::vector<MappedName> mapped_;  // by SaxName::index
    std::span<const WStr> ignored_namespaces_;
};

}  // namespace wordml
