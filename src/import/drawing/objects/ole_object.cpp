/*
 * Represents one embedded or linked object by its element: the constructor decides which of the
 * two it is, GetFieldInstruction builds the text of its field, and AttachToShape creates the
 * object on the shape that the element names. That shape must be known to the drawing by then, so
 * attaching comes last.
 */
#include "import/drawing/objects/ole_object.h"

#include "hostapi/drawing.h"
#include "hostapi/embedded_objects.h"
#include "import/drawing/attributes/attribute_rules.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/drawing_fields.h"

namespace wordml {

// A link without a moniker counts as embedded. is_link_ reads moniker_ and storage_ reads
// is_link_, so the members must be declared in that order.
RXmlOleObject::RXmlOleObject(RXmlDrawingContext& drawing, const XmlRoAttr& element)
    : drawing_(drawing),
      element_(element),
      moniker_(GetText(tok::o::Moniker)),
      is_link_(!moniker_.empty() && EqualsIgnoreCase(GetText(tok::o::Type), "Link")),
      storage_(is_link_ ? std::nullopt : drawing.OpenOleObjectStorage(GetText(tok::o::ObjectID))) {}

WStr RXmlOleObject::GetFieldInstruction() const {
    const XmlRoAttr* element = FindChildElement(element_, tok::o::WordFieldCodes);
    const WStrView codes = element ? element->FindText(kTextToken).value_or(u"") : u"";
    WStr instruction = is_link_ ? u" LINK " : u" EMBED ";
    // A ProgID of "Abc.1" with no stored codes gives " EMBED Abc.1 ".
    instruction.append(GetText(tok::o::ProgID)).append(u" ");
    if (is_link_) {
        instruction.append(EscapeFieldArgument(moniker_)).append(u" ");
        // The field codes stored with a link may hold its \a already.
        if (EqualsIgnoreCase(GetText(tok::o::UpdateMode), "Always") && !HasLinkUpdateSwitch(codes)) {
            instruction.append(u" \\a ");
        }
    }
    if (element && element->FindText(kTextToken)) instruction.append(codes).append(u" ");
    return instruction;
}

void RXmlOleObject::AttachToShape() {
    IRShape* shape = drawing_.FindShape(GetText(tok::o::ShapeID));
    IREmbeddedObject* object =
        shape ? drawing_.GetDocDrawing()->GetObjectStore().CreateEmbeddedObject(*shape) : nullptr;
    if (!object) return;

    object->SetProgID(GetText(tok::o::ProgID));
    if (EqualsIgnoreCase(GetText(tok::o::DrawAspect), "Icon")) object->SetDrawAspect(DrawAspect::Icon);
    if (is_link_) {
        object->SetLinkSource(moniker_);
        object->SetObjectType(EmbeddedObjectType::Link);
    } else if (storage_) {
        // Moves the storage out, so an embedded object can be attached only once.
        object->Load(std::move(*storage_));
    }
}

}  // namespace wordml
