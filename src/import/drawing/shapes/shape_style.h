// The style attribute of a shape or group: its box, its rotation, and its place on the page.
#pragma once

#include "import/drawing/attributes/shape_property_map.h"
#include "xmlfx/attr_set.h"

namespace wordml {

struct RXmlShapeStyle {
    // In twips; for a shape in a group, in the group's units.
    Rect box;

    // As they were stated, and not yet truncated.
    double width = 0;
    double height = 0;

    int32_t rotation = 0;  // fixed
    int32_t z_index = 0;
    bool flip_horizontal = false;
    bool flip_vertical = false;
    bool hidden = false;
    TextboxWrap text_wrap = TextboxWrap::Square;
    std::optional<TextboxAnchor> text_anchor;  // a v:textbox may say otherwise
    ShapePropertyMap anchor_properties;        // of no account for a shape in a group

    int32_t WholeDegrees() const { return rotation / kFixedOne; }
};

RXmlShapeStyle ReadShapeStyle(const XmlRoAttr& attributes, bool in_group);

}  // namespace wordml
