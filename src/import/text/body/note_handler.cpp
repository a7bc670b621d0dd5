/*
 * Begins and ends a footnote or endnote through the note importer, and where that refuses, reads
 * the note's paragraphs into the one around it.
 */
#include "import/text/body/note_handler.h"

#include "import/core/import_context.h"
#include "import/core/note_importer.h"
#include "import/core/story_slot.h"
#include "import/text/paragraphs/para_handler.h"

namespace wordml {

bool RXmlFootEndNoteHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    // A group inside the note must not begin a second note, nor end the open one in EndElement.
    if (IsBlockGroup(token)) return true;
    const bool suppress_ref = attributes.FindBool(tok::w::suppressRef).value_or(false);
    RXmlNoteImporter& notes = context_.GetNotes();
    has_begun_ = token == tok::w::footnote ? notes.BeginFootnote(suppress_ref) : notes.BeginEndnote(suppress_ref);
    if (!has_begun_) Child<RXmlInlineParaHandler>()->Begin();
    return true;
}

XmlAttrHandler* RXmlFootEndNoteHandler::EnterSubElement(Token token) {
    if (token == tok::w::p && !has_begun_) return Child<RXmlInlineParaHandler>();
    return RXmlBlockHandler::EnterSubElement(token);
}

void RXmlFootEndNoteHandler::EndElement(Token token) {
    // EndNote has a note to end only if the begin call succeeded.
    if (!IsBlockGroup(token) && has_begun_) context_.GetNotes().EndNote();
}

}  // namespace wordml
