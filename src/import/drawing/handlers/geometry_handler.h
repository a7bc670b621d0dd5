// v:formulas, v:handles and v:path, which together with the shape's path attribute make a custom shape's geometry.
#pragma once

#include "hostapi/property_holder.h"
#include "import/core/element_handler.h"
#include "import/drawing/attributes/shape_property_map.h"
#include "model/shape_geometry.h"

namespace wordml {

// What those elements hold, of a shape or of its shape type.
struct RXmlGuides {
    std::vector<ShapeFormula> formulas;
    std::vector<ShapeHandle> handles;
    std::vector<ShapeTextRect> text_rects;  // of use only when there is just one
    WStr path;                              // the v of a v:path, for a shape that has no path attribute
    ShapePropertyMap allowed;               // what the v:path allows

    // From the children of a v:shapetype that arrived whole.
    static RXmlGuides FromShapeType(const XmlRoAttr& shape_type);

    void ReadPath(const XmlRoAttr& element);
    void ReadEntry(Token token, const XmlRoAttr& attributes);  // a v:f or a v:h

    // Each list that is empty here is taken from the other.
    void TakeMissing(RXmlGuides&& other);
};

// Gathers until it is reset, through any number of those elements.
class RXmlGeometryHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

    // The shape type, if given, holds what the shape itself lacks.
    void Transfer(WStrView path, const XmlRoAttr* shape_type, IRPropertyHolder& shape) const;
    void Reset();

private:
    Token element_ = kUnmappedToken;
    RXmlGuides guides_;
};

}  // namespace wordml
