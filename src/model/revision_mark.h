// Who made a tracked change, and when.
#pragma once

#include "model/prop_value.h"
#include "runtime/ole_date.h"

namespace wordml {

struct RevisionMark {
    static constexpr int32_t kNoRevision = -1;
    static constexpr int32_t kNoAuthor = -2;

    int32_t author = kNoRevision;  // an index into the author table
    OleDate date = 0.0;

    bool IsSet() const { return author != kNoRevision; }
    size_t Hash() const { return HashCombine(static_cast<size_t>(author), std::hash<OleDate>()(date)); }
    bool operator==(const RevisionMark&) const = default;
};

// The changes that a run has been through.
struct RevisionMarks {
    RevisionMark insertion;
    RevisionMark formatting;
    RevisionMark deletion;

    size_t Hash() const { return HashCombine(HashCombine(insertion.Hash(), formatting.Hash()), deletion.Hash()); }
    bool operator==(const RevisionMarks&) const = default;
};

}  // namespace wordml
