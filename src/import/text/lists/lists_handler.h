// w:lists: picture bullets, list definitions, and the lists that paragraphs name by number.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlListsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
};

}  // namespace wordml
