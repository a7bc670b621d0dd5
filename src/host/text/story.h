// One story of the in-memory document: its characters, runs, paragraphs and sections.
#pragma once

#include "host/text/span_list.h"
#include "host/text/story_text.h"
#include "model/property_bag.h"
#include "runtime/wstr.h"

namespace wordml::host {

// Offsets count from the story's start. The last character is the guard mark; text goes in before it.
class Story {
public:
    Story(StoryKind kind, Cp start, BagPtr guard_run, BagPtr guard_paragraph, BagPtr section);

    StoryKind GetKind() const { return kind_; }
    Cp GetStart() const { return start_; }
    void Move(Cp delta) { start_ += delta; }

    Cp GetSize() const { return runs.Length(); }
    Cp GetGuardOffset() const { return GetSize() - 1; }
    Range ToAbsolute(Range range) const { return {start_ + range.start, range.length}; }

    // The part of the range that lies in this story, as offsets.
    Range ToOffsets(Range range) const { return Intersect({range.start - start_, range.length}, {0, GetSize()}); }

    char16_t GetChar(Cp offset) const;
    WStr GetText(Range offsets) const;

    // The text joins the paragraph and section at the offset, and, if it may, the run before it when that has the same
    // bag.
    void Insert(Cp offset, WStrView text, const BagPtr& run, bool may_join);
    void Erase(Range offsets);

    SpanList<BagPtr> runs;
    SpanList<BagPtr> paragraphs;
    SpanList<BagPtr> sections;

private:
    StoryKind kind_;
    Cp start_;
    StoryText text_;
};

}  // namespace wordml::host
