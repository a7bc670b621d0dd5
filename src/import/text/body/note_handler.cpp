#include "import/text/body/note_handler.h"

#include "import/core/import_context.h"
#include "import/core/note_importer.h"
#include "import/core/story_slot.h"
#include "import/text/paragraphs/para_handler.h"

namespace wordml {

// A paragraph of a note that cannot stand where its reference does. Its content joins the paragraph of the reference,
// which keeps its own properties and mark; a line break stands between two of the note's paragraphs.
class RXmlFootEndNoteHandler::RXmlInlineParaHandler final : public RXmlParaHandler {
public:
    using RXmlParaHandler::RXmlParaHandler;

    void BeginNote() { is_first_ = true; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        if (!std::exchange(is_first_, false)) context_.GetCurrentStory().InsertChar(ch::kLineBreak);
        return RXmlParaHandler::StartElement(token, attributes);
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        return token == tok::w::pPr ? nullptr : RXmlParaHandler::EnterSubElement(token);
    }

    void EndElement(Token) override {}

private:
    bool is_first_ = true;
};

bool RXmlFootEndNoteHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    if (IsBlockGroup(token)) return true;
    const bool suppress_ref = attributes.FindBool(tok::w::suppressRef).value_or(false);
    RXmlNoteImporter& notes = context_.GetNotes();
    has_begun_ = token == tok::w::footnote ? notes.BeginFootnote(suppress_ref) : notes.BeginEndnote(suppress_ref);
    if (!has_begun_) Child<RXmlInlineParaHandler>()->BeginNote();
    return true;
}

XmlAttrHandler* RXmlFootEndNoteHandler::EnterSubElement(Token token) {
    if (token == tok::w::p && !has_begun_) return Child<RXmlInlineParaHandler>();
    return RXmlBlockHandler::EnterSubElement(token);
}

void RXmlFootEndNoteHandler::EndElement(Token token) {
    if (!IsBlockGroup(token) && has_begun_) context_.GetNotes().EndNote();
}

}  // namespace wordml
