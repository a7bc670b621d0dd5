// One shape or group from its start tag on: what that tag says, until there is a shape of the host to give it to.
#pragma once

#include "hostapi/shape.h"
#include "import/drawing/shapes/shape_style.h"
#include "model/anchor_props.h"

namespace wordml {

class RXmlAnchor;
class RXmlImportContext;

class RXmlShape {
public:
    // The parent is the group that the shape lies in, or null. The shape type is that of a custom shape, or null.
    RXmlShape(RXmlImportContext& context, RXmlAnchor& anchor, RXmlShape* parent, const XmlRoAttr& attributes,
              ShapeKind kind, const XmlRoAttr* shape_type);

    ShapeKind GetKind() const { return kind_; }
    // A picture frame keeps its aspect ratio, also when a control's w:ocx makes the shape one.
    void SetKind(ShapeKind kind);
    // For a shape that named its type before the type was declared: what the start tag did not set is the type's.
    void TakeLateType(ShapeKind kind, const XmlRoAttr* shape_type);

    const WStr& GetId() const { return id_; }
    const RXmlShapeStyle& GetStyle() const { return style_; }
    bool IsHorizontalRule() const { return is_rule_; }

    // The path attribute, or else that of the shape type, or the path through the points of a polyline.
    const WStr& GetPath() const { return path_; }

    // The room for a table in the shape's text box.
    int32_t GetBoxWidth() const;

    // The anchor must have been placed. Null when the host has made no anchor, no parent or no shape.
    IRShape* CreateHostShape();
    IRShape* GetHostShape() const { return host_shape_; }

private:
    void ReadTypeGeometry(const XmlRoAttr& shape_type);
    void ReadCoordinateSpace(const XmlRoAttr& attributes);
    void ReadRule(const XmlRoAttr& attributes);
    void ReadPolyline(const XmlRoAttr& attributes);

    void ApplyProperties(IRAnchorItem& item) const;
    void ApplyGeometry() const;
    Rect GetTurnedBox() const;

    RXmlImportContext& context_;
    RXmlAnchor& anchor_;
    const RXmlShape* const parent_;
    IRShape* host_shape_ = nullptr;

    ShapeKind kind_;
    WStr id_;
    ShapeId number_ = 0;
    RXmlShapeStyle style_;
    Rect coordinates_;
    WStr path_;
    ShapePropertyMap properties_;

    bool is_rule_ = false;
    bool is_standard_rule_ = false;
    bool is_rule_without_shade_ = false;
    std::optional<int32_t> rule_width_;
    std::optional<RuleAlign> rule_alignment_;
};

}  // namespace wordml
