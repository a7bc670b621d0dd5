// w:fldChar: the begin mark, the separator or the end mark of a field.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

class RXmlFieldHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
};

}  // namespace wordml
