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
};

}  // namespace wordml
