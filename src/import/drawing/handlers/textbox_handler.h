// v:textbox: the layout of a shape's text, and the text itself, which goes into a story of its own.
#pragma once

#include "import/core/element_handler.h"
#include "import/drawing/attributes/shape_property_map.h"

namespace wordml {

class IRRangeObject;

struct RXmlTextbox {
    ShapePropertyMap properties;
    WStr next_box_id;
    IRRangeObject* text = nullptr;
};

class RXmlTextboxHandler final : public RXmlElementHandler {
public:
    // What is read goes into the record, which stays the parent's.
    RXmlTextboxHandler(RXmlImportContext& context, RXmlTextbox& box) : RXmlElementHandler(context), box_(box) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;

private:
    RXmlTextbox& box_;
};

}  // namespace wordml
