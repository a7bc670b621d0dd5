// w:wordDocument in the first pass, which collects what the format states later than the second pass needs it.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

// Walks through every element, in search of tables and shape groups.
class RXmlPrevSearchHandler : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    bool ReadsAttributesAndText() const override { return false; }
};

// Also looks for the styles and the sections.
class RXmlPretreatDocHandlerEx final : public RXmlPrevSearchHandler {
public:
    using RXmlPrevSearchHandler::RXmlPrevSearchHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    int open_para_props_ = 0;  // a w:sectPr within them ends a section
    int open_chunks_ = 0;      // whose styles are their own, and not the document's
};

}  // namespace wordml
