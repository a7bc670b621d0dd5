// The first pass through w:styles, for the margins, borders and spacing that table styles give to their tables.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlPrevStylesHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
};

}  // namespace wordml
