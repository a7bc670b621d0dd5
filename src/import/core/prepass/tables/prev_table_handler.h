// The first pass through a w:tbl.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

// Opens a table and a table style level at the start tag, sends rows and paragraphs to child
// handlers, and closes both at the end tag.
class RXmlPrevTblHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
    bool ReadsAttributesAndText() const override { return false; }
};

}  // namespace wordml
