/*
 * Reads one drawing: it hands shape, group and control elements to child handlers, registers shape
 * types, and puts the field of an embedded or linked object around the shape that shows it. A
 * shape is left open after its own end tag, so that a control or an object that follows can still
 * join it. The next shape or group, an object, or EndElement finishes it. An object is attached
 * only after that, because the shape does not exist in the host before.
 */
#include "import/drawing/handlers/pict_handler.h"

#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/handlers/bin_data_handler.h"
#include "import/drawing/handlers/group_handler.h"
#include "import/drawing/handlers/shape_handler.h"
#include "import/drawing/objects/ole_object.h"
#include "import/drawing/shapes/anchor.h"
#include "import/text/fields/field_context.h"

namespace wordml {

template <class Handler>
Handler* RXmlPictHandler::EnterDrawing() {
    auto* drawing = Child<Handler>(ShapeLevel::TopLevel);
    drawing->SetParentRunProps(run_props_);
    return drawing;
}

XmlAttrHandler* RXmlPictHandler::EnterSubElement(Token token) {
    if (token == tok::w::binData) {
        auto* part = Child<RXmlBinDataHandler>();
        part->SetListPicBulletId(bullet_id_);
        return part;
    }
    if (token == tok::v::shapetype) return SimpleChild();
    if (bullet_id_ || !context_.GetDrawing().GetDocDrawing()) return nullptr;
    if (token == tok::o::OLEObject) return SimpleChild();
    // Returns before FinishOpenShape on purpose: the shape handler adds the control to a shape
    // that is still open, and would open a new one if that shape were finished.
    if (token == tok::w::ocx) return EnterDrawing<RXmlShapeHandler>();
    if (token != tok::v::group && !IsShapeElement(token)) return nullptr;

    FinishOpenShape();
    if (token == tok::v::group) return EnterDrawing<RXmlGroupHandler>();
    return EnterDrawing<RXmlShapeHandler>();
}

void RXmlPictHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    switch (token) {
        case tok::v::shapetype: context_.GetDrawing().GetShapeTypes().Register(attributes); break;
        default: InsertOleField(attributes);
    }
}

void RXmlPictHandler::EndElement(Token) {
    FinishOpenShape();
}

void RXmlPictHandler::InsertOleField(const XmlRoAttr& element) {
    RXmlOleObject object(context_.GetDrawing(), element);
    if (!object.HasContent()) return;

    // A linked object is saved inside its field, which must not be doubled at each reading. A linked picture of the
    // object has its own field within that one.
    const FieldType type = object.GetFieldType();
    const RXmlFieldContext& fields = context_.GetFieldContext();
    const FieldType around = fields.GetCurrentFieldType() == FieldType::IncludePicture ? fields.GetEnclosingFieldType()
                                                                                       : fields.GetCurrentFieldType();
    // An embedded object never counts as having a field. For a link, a LINK field counts whether
    // it is the current one or stands directly around a current IncludePicture field.
    const bool has_field = type == FieldType::Link && around == type;
    const RXmlAnchor* anchor = context_.GetDrawing().CurrentAnchor();
    if (anchor && anchor->IsInlineByStyle() && !has_field) {
        RXmlDrawingFields field(context_, run_props_);
        field.BeginField(type, object.GetFieldInstruction());
        // With no shape open to fill the field, a drawing character becomes its content.
        if (!FinishOpenShape()) context_.GetCurrentStory().InsertChar(ch::kInlineDrawing);
        field.EndFields();
    } else {
        FinishOpenShape();
    }
    object.AttachToShape();
}

bool RXmlPictHandler::FinishOpenShape() {
    auto* shape = FindChild<RXmlShapeHandler>();
    if (!shape || !shape->IsOpen()) return false;
    shape->Finish();
    return true;
}

}  // namespace wordml
