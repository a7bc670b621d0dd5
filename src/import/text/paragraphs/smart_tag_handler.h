// Smart tags, which a word processor wraps around the names, places and dates that it recognises.
#pragma once

#include "import/core/element_handler.h"

namespace wordml {

// A tag leaves no trace: its children, and those of the tags inside it, are read as the children of its parent.
class RXmlSmartTagHandler final : public RXmlElementHandler {
public:
    RXmlSmartTagHandler(RXmlImportContext& context, XmlAttrHandler& parent)
        : RXmlElementHandler(context), parent_(parent) {}

    XmlAttrHandler* EnterSubElement(Token token) override { return parent_.EnterSubElement(token); }

private:
    XmlAttrHandler& parent_;
};

}  // namespace wordml
