// The elements of a custom schema, which a document that has one attached wraps around its runs, paragraphs, cells
// and rows.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

// The element leaves no trace: what it holds is read as the content of its parent, and so is what the elements inside
// it hold. Its name and attributes are not kept.
class RXmlCustomXmlHandler final : public RXmlElementHandler {
public:
    RXmlCustomXmlHandler(RXmlImportContext& context, XmlAttrHandler& parent)
        : RXmlElementHandler(context), parent_(parent) {}

    XmlAttrHandler* EnterSubElement(Token token) override { return parent_.EnterSubElement(token); }
    bool ReadsAttributesAndText() const override { return false; }

private:
    XmlAttrHandler& parent_;
};

}  // namespace wordml
