// Makes the host's comments: a text in the comments story, linked with the range that it comments on.
#pragma once

#include <unordered_map>

#include "import/core/story_slot.h"
#include "model/author.h"
#include "runtime/ole_date.h"

namespace wordml {

class RXmlImportContext;

class RXmlAnnotationStore {
public:
    explicit RXmlAnnotationStore(RXmlImportContext& context) : context_(context) {}

    // The commented text begins here. Without this call a comment covers its mark alone.
    void MarkCommentStart(int32_t id);

    // Opens the comments story. False where that is refused, and then EndComment must not follow.
    bool BeginComment(int32_t id, AuthorId author, OleDate date);

    // Closes the story again and puts the comment's mark where the comment stood.
    void EndComment();

    // A comment that cannot stand where it does, as in another comment, keeps its text in the paragraph of its mark,
    // without the mark with which a comment's text begins.
    void BeginInlineComment() { ++inline_depth_; }
    void EndInlineComment() { --inline_depth_; }
    bool IsInInlineComment() const { return inline_depth_ > 0; }

private:
    struct OpenComment {
        int32_t id = 0;
        AuthorId author = 0;
        OleDate date = 0;
        RangeMark text_start;
    };

    IRRangeObject* EndCommentText();
    RangeMark TakeCommentStart();
    void AttachCommentData(IRRangeObject& text);

    RXmlImportContext& context_;
    OpenComment comment_;  // comments do not nest
    std::unordered_map<int32_t, RangeMark> starts_;
    int inline_depth_ = 0;
};

}  // namespace wordml
