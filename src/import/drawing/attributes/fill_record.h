// v:fill. Its second colour and its picture can be settled only when the rest of the shape is known.
#pragma once

#include "import/drawing/attributes/shape_property_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class RXmlDrawingContext;

class RXmlFillRecord {
public:
    void ReadVmlFillAttributes(const XmlRoAttr& fill);

    // Leaves the record empty.
    void Apply(RXmlDrawingContext& drawing, IRPropertyHolder& shape);

private:
    void ReadFillType(const XmlRoAttr& fill);
    void ApplySecondColor(IRPropertyHolder& shape) const;

    ShapePropertyMap properties_;
    WStr second_color_;
    WStr image_source_;
};

}  // namespace wordml
