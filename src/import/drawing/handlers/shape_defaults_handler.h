// w:shapeDefaults: the look of the shapes that the user will draw. The document's own shapes do not take it.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlWShapeDefaultsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
};

}  // namespace wordml
