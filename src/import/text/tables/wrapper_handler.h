// An element of the format that a row or a cell does not know.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

// Its cells and paragraphs are read as those of its parent, and nothing else is.
class RXmlDefaultHandler final : public RXmlElementHandler {
public:
    RXmlDefaultHandler(RXmlImportContext& context, XmlAttrHandler& parent)
        : RXmlElementHandler(context), parent_(parent) {}

    XmlAttrHandler* EnterSubElement(Token token) override {
        return token == tok::w::tc || token == tok::w::p ? parent_.EnterSubElement(token) : nullptr;
    }

    bool ReadsAttributesAndText() const override { return false; }

private:
    XmlAttrHandler& parent_;
};

}  // namespace wordml
