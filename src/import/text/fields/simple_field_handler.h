// w:fldSimple and w:hlink: a field whose instruction is in the element's attributes and whose result is its content.
#pragma once

#include "common/field_types.h"
#include "import/text/body/block_handler.h"
#include "model/property_bag.h"

namespace wordml {

// One handler serves both elements, and those that are nested in them. A result may hold paragraphs and tables, as that
// of a field of w:fldChar elements may, though the format does not say so.
class RXmlSimpleFieldHandler : public RXmlBlockHandler {
public:
    explicit RXmlSimpleFieldHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

    // Where the paragraph that holds the field has no mark of its own, the result's paragraphs join it as that one's
    // own do.
    void JoinParagraphsTo(RXmlElementHandler& paragraph) { joined_paragraph_ = &paragraph; }

protected:
    // The properties of the field's marks and of its instruction.
    virtual BagPtr GetRunProps();

private:
    void ReadFieldData(const XmlRoAttr& attributes);
    void WriteInstruction(FieldType type, bool locked, WStrView instruction);

    BagPtr run_props_;
    RXmlElementHandler* joined_paragraph_ = nullptr;
};

}  // namespace wordml
