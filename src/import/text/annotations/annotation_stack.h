// The aml:annotation elements that are open at the place being read.
#pragma once

#include <vector>

#include "model/property_bag.h"
#include "model/revision_mark.h"
#include "model/text.h"

namespace wordml {

enum class AnnotationKind {
    None = -1,
    Comment = 0,
    CommentStart = 1,
    CommentEnd = 2,
    Insertion = 3,
    Deletion = 4,
    RunFormatting = 5,
    ParaFormatting = 6,
    BookmarkStart = 7,
    BookmarkEnd = 8,
    TableFormatting = 9,
    RowFormatting = 10,
    CellFormatting = 11,
    Numbering = 12,
    NumberingInsertion = 13,
};

struct RXmlAnnotationRecord {
    // The holder of the bag that the annotation marks, since a write may replace the bag. Null for an annotation that
    // stands among content instead of among properties.
    BagPtr* bag = nullptr;
    // That of the run of the mark that ends a row, which takes the row's insertion or deletion. Null elsewhere.
    BagPtr* row_mark = nullptr;
    AnnotationKind kind = AnnotationKind::None;
    int32_t id = -1;
    RevisionMark mark;  // who and when
    StoryKind story = StoryKind::Main;
    // For the properties of a style or a list level, which lie in no paragraph.
    bool outside_text = false;
};

class RXmlAnnotationStack {
public:
    // The innermost open annotation, or a blank record.
    const RXmlAnnotationRecord& GetCurrent() const { return current_; }

    // For a handler that is about to accept an aml:annotation child. The kind says what properties the handler reads.
    // The bag is taken only when no enclosing annotation has one, and its holder must outlive the child.
    void SetKind(AnnotationKind kind) { current_.kind = kind; }
    void OfferBag(BagPtr& bag) {
        if (!current_.bag) current_.bag = &bag;
    }
    void OfferRowMark(BagPtr& run) { current_.row_mark = &run; }
    void SetOutsideText() { current_.outside_text = true; }

    // Gives a run's bag the mark of every insertion and deletion that encloses content of that story. The text of a
    // note, comment or text box is not changed by a change around its anchor.
    void StampRevisions(BagPtr& run, StoryKind story) const;

    // Whether a deletion encloses content of that story, which StampRevisions marks deleted.
    bool IsDeleting(StoryKind story) const;

    void Push(const RXmlAnnotationRecord& record);
    RXmlAnnotationRecord Pop();

private:
    std::vector<RXmlAnnotationRecord> records_;
    RXmlAnnotationRecord current_;
};

// Enters an insertion, a deletion or a run's formatting change into the run's revision marks.
void StoreRunRevision(BagPtr& run, const RXmlAnnotationRecord& change);

}  // namespace wordml
