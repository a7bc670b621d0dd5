// What the range objects of a note's reference and of its text hold as their data.
#pragma once

#include "model/prop_value.h"

namespace wordml {

class IRRangeObject;

// Small, since a document may have a great many notes.
class RNoteData final : public IRPropObject {
public:
    RNoteData(IRRangeObject* link, bool suppress_ref) : suppress_ref_(suppress_ref), link_(link) {}

    // A note's reference and its text name each other. The link does not own, or neither could ever be freed.
    IRRangeObject* GetLink() const { return link_; }

    // The note has a mark of its own instead of a number.
    bool IsRefSuppressed() const { return suppress_ref_; }

private:
    bool suppress_ref_;  // first, so that it fills the room behind the count and the object takes 24 bytes
    IRRangeObject* link_;
};

}  // namespace wordml
