// w:body, and the wx:sect and wx:sub-section elements that divide it. None of them makes a section break.
#pragma once

#include "import/text/body/block_handler.h"

namespace wordml {

class RXmlBodyHandler final : public RXmlBlockHandler {
public:
    explicit RXmlBodyHandler(RXmlImportContext& context);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
};

class RXmlSubSectHandler final : public RXmlBlockHandler {
public:
    explicit RXmlSubSectHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
};

}  // namespace wordml
