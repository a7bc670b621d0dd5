// The base of the handlers of elements that hold paragraphs and tables.
#pragma once

#include "import/core/child_lists.h"
#include "import/core/element_handler.h"

namespace wordml {

// Knows where each of these children goes, and accepts those that its list names: w:p, w:tbl (at the section's text
// width), w:sectPr, wx:sub-section, aml:annotation, w:permStart, w:permEnd, w:br, wx:pBdrGroup and w:cfChunk. For the
// last two it names itself, so StartElement and EndElement must look at their token.
class RXmlBlockHandler : public RXmlElementHandler {
public:
    // The list must outlive the handler.
    RXmlBlockHandler(RXmlImportContext& context, ChildList children)
        : RXmlElementHandler(context), children_(children) {}

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    ChildList children_;
};

}  // namespace wordml
