/*
 * Keeps the open annotations and turns the insertions and deletions among them into the revision
 * marks of runs. Beside the stack stands a copy of the innermost record, which handlers adjust
 * before a child annotation opens. Popping that child restores the enclosing record as it was
 * pushed, without the adjustments.
 */
#include "import/text/annotations/annotation_stack.h"

#include <algorithm>

#include "model/span_props.h"

namespace wordml {

void RXmlAnnotationStack::StampRevisions(BagPtr& run, StoryKind story) const {
    // Goes from the outermost inward, so of two nested insertions the inner one's mark stays. An
    // insertion around a deletion leaves both marks.
    for (const RXmlAnnotationRecord& record : records_) {
        const bool changes_content =
            record.kind == AnnotationKind::Insertion || record.kind == AnnotationKind::Deletion;
        if (changes_content && !record.bag && record.story == story) StoreRunRevision(run, record);
    }
}

bool RXmlAnnotationStack::IsDeleting(StoryKind story) const {
    return std::ranges::any_of(records_, [story](const RXmlAnnotationRecord& record) {
        return record.kind == AnnotationKind::Deletion && !record.bag && record.story == story;
    });
}

void RXmlAnnotationStack::Push(const RXmlAnnotationRecord& record) {
    current_ = records_.emplace_back(record);
}

RXmlAnnotationRecord RXmlAnnotationStack::Pop() {
    // Copied before the pop destroys it; the stack must not be empty.
    const RXmlAnnotationRecord innermost = records_.back();
    records_.pop_back();
    current_ = records_.empty() ? RXmlAnnotationRecord() : records_.back();
    return innermost;
}

void StoreRunRevision(BagPtr& run, const RXmlAnnotationRecord& change) {
    const RevisionMarks* stored = PropBagFind(run, SpanProp_RevisionMarks);
    RevisionMarks marks = stored ? *stored : RevisionMarks();
    switch (change.kind) {
        case AnnotationKind::Insertion: marks.insertion = change.mark; break;
        case AnnotationKind::Deletion: marks.deletion = change.mark; break;
        default: marks.formatting = change.mark; break;
    }
    // Marks that equal the stored ones are not written again.
    if (!stored || marks != *stored) PropBagSet(run, SpanProp_RevisionMarks, marks);
}

}  // namespace wordml
