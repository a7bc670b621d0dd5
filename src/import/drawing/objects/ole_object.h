// o:OLEObject: an embedded or linked object, which a shape shows. It is never run, and a link is never followed.
#pragma once

#include "common/field_types.h"
#include "runtime/compound_storage.h"
#include "xmlfx/attr_set.h"

namespace wordml {

class RXmlDrawingContext;

// Borrows the element.
class RXmlOleObject {
public:
    RXmlOleObject(RXmlDrawingContext& drawing, const XmlRoAttr& element);

    // False without data and without a source to link to.
    bool HasContent() const { return storage_ || !moniker_.empty(); }

    FieldType GetFieldType() const { return is_link_ ? FieldType::Link : FieldType::Embed; }
    WStr GetFieldInstruction() const;

    // To the finished shape whose id the element names, if there is one.
    void AttachToShape();

private:
    WStrView GetText(Token attribute) const { return element_.FindText(attribute).value_or(u""); }

    RXmlDrawingContext& drawing_;
    const XmlRoAttr& element_;
    const WStrView moniker_;
    const bool is_link_;
    std::optional<Storage> storage_;
};

}  // namespace wordml
