// w:wordDocument in the second pass, which builds the host's document.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlDocumentHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
};

}  // namespace wordml
