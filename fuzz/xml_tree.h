// A document as libxml2's own tree, apart from the filter's parser.
#pragma once

#include <memory>

#include <libxml/parser.h>

#include "runtime/bytes.h"

namespace wordml::fuzz {

struct FreeTree {
    void operator()(xmlDoc* tree) const { xmlFreeDoc(tree); }
};

using XmlTree = std::unique_ptr<xmlDoc, FreeTree>;

// Null unless the document is namespace-well-formed.
inline XmlTree ReadXmlTree(ByteView xml) {
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    XmlTree tree(
        xmlCtxtReadMemory(parser.get(), AsChars(xml).data(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions));
    return parser->nsWellFormed ? std::move(tree) : nullptr;
}

}  // namespace wordml::fuzz
