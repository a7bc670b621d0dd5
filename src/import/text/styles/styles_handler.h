// w:styles: the document's styles, and which of them are locked.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlStylesHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
};

}  // namespace wordml
