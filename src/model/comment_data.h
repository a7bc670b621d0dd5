// What the range object of a commented stretch of text holds as its data.
#pragma once

#include "model/author.h"
#include "model/prop_value.h"
#include "runtime/ole_date.h"

namespace wordml {

class IRRangeObject;

class RCommentData final : public IRPropObject {
public:
    RCommentData(IRRangeObject* owner, AuthorId author, OleDate date) : owner_(owner), author_(author), date_(date) {}

    // The comment's text, in the comments story. That object holds the commented range, so it is not held from here.
    IRRangeObject* GetOwner() const { return owner_; }
    AuthorId GetAuthor() const { return author_; }
    OleDate GetDate() const { return date_; }

private:
    IRRangeObject* owner_;
    AuthorId author_;
    OleDate date_;
};

}  // namespace wordml
