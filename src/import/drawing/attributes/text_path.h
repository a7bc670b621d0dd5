// v:textpath: text that is drawn along its shape's path.
#pragma once

#include "import/drawing/attributes/shape_property_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class IRShape;

class RXmlTextPath {
public:
    void ReadVmlTextPath(const XmlRoAttr& text_path);

    // A text effect is sent all the properties, those that were not read with their initial values. Any other shape
    // gets only what was read, and the schema's defaults stand for the rest: its kind keeps them from showing.
    void ApplyTo(IRShape& shape) const;

private:
    ShapePropertyMap properties_;
};

}  // namespace wordml
