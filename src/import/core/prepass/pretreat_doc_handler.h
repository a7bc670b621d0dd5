// w:wordDocument in the first pass, which collects what the format states later than the second pass needs it.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlPretreatDocHandlerEx final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token) override { return nullptr; }
};

}  // namespace wordml
