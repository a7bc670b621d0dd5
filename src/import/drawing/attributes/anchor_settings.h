// What a shape or a group says of its anchor outside its style: chiefly, how the text wraps round it.
#pragma once

#include "import/drawing/attributes/shape_property_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class RXmlAnchor;

class RXmlAnchorSettings {
public:
    // Both from the attributes of the shape itself. A group has only the first.
    void ReadWrapCoords(const XmlRoAttr& shape);
    void ReadOverlap(const XmlRoAttr& shape);

    // w10:wrap and w10:anchorlock.
    void ReadWrap(const XmlRoAttr& wrap, const RXmlAnchor& anchor);
    void LockAnchor();

    // Whether a w10:wrap has put the drawing in line with the text.
    bool IsWrappedInLine() const;

    void ApplyTo(RXmlAnchor& anchor) const;

private:
    ShapePropertyMap properties_;
    ShapePropertyMap bases_;  // of the w10:wrap
    std::vector<int32_t> wrap_coords_;
};

}  // namespace wordml
