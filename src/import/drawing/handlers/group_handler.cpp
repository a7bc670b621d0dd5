#include "import/drawing/handlers/group_handler.h"

#include "import/core/import_context.h"
#include "import/core/section_tree.h"
#include "import/drawing/attributes/effect_attributes.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/handlers/bin_data_handler.h"
#include "import/drawing/shapes/anchor.h"

namespace wordml {

bool RXmlGroupHandler::StartElement(Token, const XmlRoAttr& attributes) {
    RXmlDrawingContext& drawing = context_.GetDrawing();
    if (level_ == ShapeLevel::TopLevel) {
        // The w10:wrap that calls for the field stands behind the group's shapes, so the first pass has looked for it.
        field_.emplace(context_, run_props_);
        if (context_.GetSections().GetGroupRecord(context_.GetElementOrdinal())) field_->BeginShapeField();
        drawing.GetShapeTypes().RegisterGroupTypes(context_.GetElementOrdinal());
        drawing.PushAnchor(attributes, ShapeKind::Group).CreateHostItem();
    }
    drawing.CurrentAnchor()->PushShape(attributes, ShapeKind::Group).CreateHostShape();
    anchor_settings_ = {};
    anchor_settings_.ReadWrapCoords(attributes);
    if (level_ == ShapeLevel::TopLevel) anchor_settings_.ReadOverlap(attributes);
    return true;
}

template <class Handler>
Handler* RXmlGroupHandler::EnterMember() {
    auto* member = Child<Handler>(ShapeLevel::InGroup);
    member->SetParentRunProps(run_props_);
    return member;
}

XmlAttrHandler* RXmlGroupHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::v::group: return EnterMember<RXmlGroupHandler>();
        case tok::o::lock:
        case tok::v::shapetype:
        case tok::w10::wrap:
        case tok::w10::anchorlock: return SimpleChild();
        case tok::w::binData: return Child<RXmlBinDataHandler>();
        default: return IsShapeElement(token) ? EnterMember<RXmlShapeHandler>() : nullptr;
    }
}

void RXmlGroupHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    RXmlDrawingContext& drawing = context_.GetDrawing();
    RXmlAnchor& anchor = *drawing.CurrentAnchor();
    IRShape* group = anchor.CurrentShape().GetHostShape();
    switch (token) {
        case tok::v::shapetype: drawing.GetShapeTypes().Register(attributes); break;
        case tok::w10::wrap: anchor_settings_.ReadWrap(attributes, anchor); break;
        case tok::w10::anchorlock: anchor_settings_.LockAnchor(); break;
        default:
            if (group && attributes.FindText(tok::v::ext) == u"edit") ReadVmlLockAttributes(attributes, *group);
    }
}

void RXmlGroupHandler::EndElement(Token) {
    RXmlAnchor& anchor = *context_.GetDrawing().CurrentAnchor();
    anchor_settings_.ApplyTo(anchor);
    anchor.PopShape();
    if (level_ == ShapeLevel::InGroup) return;
    field_->EndFields();
    context_.GetDrawing().PopAnchor();
}

}  // namespace wordml
