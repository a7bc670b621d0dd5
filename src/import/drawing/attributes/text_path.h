// v:textpath: text that is drawn along its shape's path.
#pragma once

#include "import/drawing/attributes/shape_property_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class IRShape;

class RXmlTextPath {
public:
    void ReadVmlTextPath(const XmlRoAttr& text_path);

    // Every shape is sent all the properties. Its kind alone decides whether they show.
    void ApplyTo(IRShape& shape) const;

private:
    ShapePropertyMap properties_;
};

}  // namespace wordml
