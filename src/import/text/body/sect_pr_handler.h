// w:sectPr, in the body or in a paragraph's properties: a section's properties, headers and footers.
#pragma once

#include "import/text/body/block_handler.h"
#include "model/property_bag.h"

namespace wordml {

// What it reads is merged into the story's section bag, which reaches the host at the next section break.
class RXmlSectPrHandler final : public RXmlBlockHandler {
public:
    explicit RXmlSectPrHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    BagPtr pending_;
};

}  // namespace wordml
