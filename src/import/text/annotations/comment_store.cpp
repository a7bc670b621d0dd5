/*
 * Makes a comment across two stories. BeginComment opens the comments story and remembers where
 * the text starts; EndComment ends that text, returns to the enclosing story, inserts the
 * comment's mark there and links the two ranges with each other. MarkCommentStart may come
 * earlier, and its start waits under the comment's id until the comment takes it.
 */
#include "import/text/annotations/comment_store.h"

#include "hostapi/range_objects.h"
#include "import/core/import_context.h"
#include "model/comment_data.h"

namespace wordml {

void RXmlAnnotationStore::MarkCommentStart(int32_t id) {
    starts_[id] = context_.GetCurrentStory().OpenRangeMark(RangeKind::Annotation);
}

bool RXmlAnnotationStore::BeginComment(int32_t id, AuthorId author, OleDate date) {
    if (Failed(context_.OpenStory(StoryKind::Comments, kEndOfStory))) return false;
    comment_ = {id, author, date, context_.GetCurrentStory().OpenRangeMark(RangeKind::CommentText)};
    return true;
}

void RXmlAnnotationStore::EndComment() {
    if (IRRangeObject* text = EndCommentText()) AttachCommentData(*text);
}

IRRangeObject* RXmlAnnotationStore::EndCommentText() {
    context_.EnsureFinalParagraphMark();
    // Closed while the comments story is still current, and after the final paragraph mark, so
    // that the range includes that mark.
    IRRangeObject* text = context_.GetCurrentStory().CloseRangeMark(comment_.text_start);
    context_.CloseStory();
    return text;
}

// A start that was made in another story counts as absent.
RangeMark RXmlAnnotationStore::TakeCommentStart() {
    const RXmlStorySlot& story = context_.GetCurrentStory();
    const auto start = starts_.find(comment_.id);
    if (start == starts_.end() || start->second.story != story.GetKind()) {
        return story.OpenRangeMark(RangeKind::Annotation);
    }
    return starts_.extract(start).mapped();
}

void RXmlAnnotationStore::AttachCommentData(IRRangeObject& text) {
    RXmlStorySlot& story = context_.GetCurrentStory();
    // Taken before the mark goes in: where no start is stored, the range opens at this point and
    // the mark is all it holds.
    const RangeMark start = TakeCommentStart();
    story.InsertChar(ch::kCommentMark);
    if (IRRangeObject* commented = story.CloseRangeMark(start)) {
        text.SetData(commented);
        commented->SetData(MakeRef<RCommentData>(&text, comment_.author, comment_.date));
    }
}

}  // namespace wordml
