// v:group. Its shape is made at once, so that the shapes in it can be added as they end.
#pragma once

#include "import/drawing/drawing_fields.h"
#include "import/drawing/handlers/shape_handler.h"

namespace wordml {

class RXmlGroupHandler final : public RXmlElementHandler {
public:
    RXmlGroupHandler(RXmlImportContext& context, ShapeLevel level) : RXmlElementHandler(context), level_(level) {}

    void SetParentRunProps(BagPtr run) { run_props_ = std::move(run); }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    template <class Handler>
    Handler* EnterMember();

    const ShapeLevel level_;
    BagPtr run_props_;
    std::optional<RXmlDrawingFields> field_;
    RXmlAnchorSettings anchor_settings_;
};

}  // namespace wordml
