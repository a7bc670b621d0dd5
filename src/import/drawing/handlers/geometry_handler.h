// v:formulas, v:handles and v:path, which together with the shape's path attribute make a custom shape's geometry.
#pragma once

#include "hostapi/property_holder.h"
#include "import/core/element_handler.h"
#include "model/shape_geometry.h"

namespace wordml {

// Gathers until it is reset, through any number of those elements.
class RXmlGeometryHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

    void Transfer(WStrView path, IRPropertyHolder& shape) const;
    void Reset();

private:
    Token element_ = kUnmappedToken;
    std::vector<ShapeFormula> formulas_;
    std::vector<ShapeHandle> handles_;
    std::vector<ShapeTextRect> text_rects_;  // of use only when there is just one
};

}  // namespace wordml
