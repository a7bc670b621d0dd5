/*
 * Turns a field mark into a call on the import context's field context, which holds the state from
 * one mark to the next, as the handler has none of its own. The text of a w:fldData child is
 * decoded and handed to the same object.
 */
#include "import/text/fields/field_handler.h"

#include "common/base64.h"
#include "common/field_words.h"
#include "import/core/import_context.h"
#include "import/text/fields/field_context.h"

namespace wordml {

bool RXmlFieldHandler::StartElement(Token, const XmlRoAttr& attributes) {
    RXmlFieldContext& fields = context_.GetFieldContext();
    // A mark for which no type is found counts as a begin mark.
    switch (attributes.FindEnum(tok::w::fldCharType, kFieldCharTypes).value_or(ch::kFieldBegin)) {
        case ch::kFieldBegin: fields.BeginComplexField(attributes.FindBool(tok::w::fldLock).value_or(false)); break;
        case ch::kFieldSeparator: fields.SeparateComplexField(); break;
        case ch::kFieldEnd: fields.EndComplexField(); break;
        default: fields.SettleInstruction(); break;
    }
    return true;
}

XmlAttrHandler* RXmlFieldHandler::EnterSubElement(Token token) {
    return token == tok::w::fldData ? SimpleChild() : nullptr;
}

void RXmlFieldHandler::OnAttributes(Token, const XmlRoAttr& attributes) {
    context_.GetFieldContext().SetFieldData(DecodeBase64(attributes.FindText(kTextToken).value_or(u"")));
}

}  // namespace wordml
