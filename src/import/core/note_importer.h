// Makes the host's footnotes and endnotes: a reference in the text, linked with a text in the notes' story.
#pragma once

#include <vector>

#include "import/core/story_slot.h"

namespace wordml {

class RXmlImportContext;
struct NoteKind;

class RXmlNoteImporter {
public:
    explicit RXmlNoteImporter(RXmlImportContext& context) : context_(context) {}

    // Inserts the reference and opens the note's story. Where no note can stand it does nothing and gives false, and
    // then EndNote must not follow.
    bool BeginFootnote(bool suppress_ref);
    bool BeginEndnote(bool suppress_ref);
    void EndNote();

    // Widens the reference of each note that has a mark of its own over that mark, now that the text is there.
    void FinishAll();

private:
    struct RXmlNoteContext {
        const NoteKind* kind = nullptr;
        bool suppress_ref = false;
        IRRangeObject* reference = nullptr;
        RangeMark text_start;
    };

    bool Begin(const NoteKind& kind, bool suppress_ref);

    RXmlImportContext& context_;
    RXmlNoteContext note_;  // notes do not nest
    std::vector<RXmlNoteContext> suppressed_;
    size_t header_notes_ = 0;
};

}  // namespace wordml
