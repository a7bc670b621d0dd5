// w:bgPict: the colour and the fill of the page.
#pragma once

#include "import/core/element_handler.h"
#include "import/drawing/attributes/fill_record.h"

namespace wordml {

class IRShape;

class RXmlBkpictHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    IRShape* background_ = nullptr;
    RXmlFillRecord fill_;
};

}  // namespace wordml
