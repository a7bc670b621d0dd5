// m:ctrlPr: the run properties of an object's opening mark or of an argument's closing mark.
#pragma once

#include "import/core/element_handler.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlrPrHandler;

class RXmlMathCtrlPrHandler final : public RXmlElementHandler {
public:
    explicit RXmlMathCtrlPrHandler(RXmlImportContext& context);

    // What was read since the last Clear, or null.
    BagPtr GetControlProps();
    void Clear();

    XmlAttrHandler* EnterSubElement(Token token) override;

private:
    RXmlrPrHandler& plain_;
    BagPtr tracked_;
};

}  // namespace wordml
