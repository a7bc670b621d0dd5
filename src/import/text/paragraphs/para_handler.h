// w:p. The runs write their text as it comes; the paragraph's properties follow with its mark.
#pragma once

#include "import/text/body/block_handler.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlpprHandler;
class RXmlStorySlot;

class RXmlParaHandler : public RXmlBlockHandler {
public:
    explicit RXmlParaHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

    // For a cell that needs a paragraph mark to end it.
    void WriteEmptyParagraph();

private:
    void EndParagraph();
    void UpdateFrame(RXmlStorySlot& story);
    BagPtr TakeParaProps();
    void WriteMark(RXmlStorySlot& story);

    RXmlpprHandler& properties_;
    const BagPtr no_mark_props_;  // shared by the marks without w:rPr
};

// For a w:p that stands directly in w:tbl, and so belongs to the level outside that table.
class RXmlTableNestParaHandler final : public RXmlParaHandler {
public:
    using RXmlParaHandler::RXmlParaHandler;

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;
};

}  // namespace wordml
