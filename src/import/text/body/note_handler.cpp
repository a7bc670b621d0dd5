#include "import/text/body/note_handler.h"

#include "import/core/import_context.h"
#include "import/core/note_importer.h"

namespace wordml {

bool RXmlFootEndNoteHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    if (IsBlockGroup(token)) return true;
    const bool suppress_ref = attributes.FindBool(tok::w::suppressRef).value_or(false);
    RXmlNoteImporter& notes = context_.GetNotes();
    has_begun_ = token == tok::w::footnote ? notes.BeginFootnote(suppress_ref) : notes.BeginEndnote(suppress_ref);
    return true;
}

void RXmlFootEndNoteHandler::EndElement(Token token) {
    if (!IsBlockGroup(token) && has_begun_) context_.GetNotes().EndNote();
}

}  // namespace wordml
