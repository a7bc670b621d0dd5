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

// A paragraph of a note or a text box that cannot stand where it is anchored. Its content joins the paragraph of the
// anchor, which keeps its own properties and mark; a line break stands between two of the paragraphs.
class RXmlInlineParaHandler final : public RXmlParaHandler {
public:
    using RXmlParaHandler::RXmlParaHandler;

    // Before the first paragraph of each note or text box.
    void Begin() { is_first_ = true; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token) override {}

private:
    bool is_first_ = true;
};

}  // namespace wordml
