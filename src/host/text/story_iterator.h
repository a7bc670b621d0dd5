// The read iterator of the in-memory document.
#pragma once

#include "host/text/stories.h"
#include "hostapi/read_iterator.h"

namespace wordml::host {

// It keeps offsets and no indexes, so it stays valid while runs are split and other stories grow.
class StoryIterator final : public IRReadIterator {
public:
    // Limits that reach beyond the story are cut to it. The story is kept by address, so it must
    // outlive the iterator, as the stories must.
    StoryIterator(const Stories& stories, const Story& story, Range limits)
        : stories_(stories), story_(&story), limits_(story.ToOffsets(limits)), offset_(limits_.start) {}

    void MoveTo(Cp position) override;
    bool Next(Unit unit) override;
    bool Prev(Unit unit) override;
    bool IsAtStart(Unit unit) const override { return !passed_last_ && Current(unit).start <= limits_.start; }
    // The offset itself reaches the end only through MoveTo or with empty limits, since Next never
    // moves it there.
    bool IsAtEnd(Unit) const override { return passed_last_ || offset_ >= limits_.End(); }

    Range GetRange(Unit unit, Clip clip) override;
    BagPtr GetProperties(Unit unit, Resolve resolve) override;
    WStr GetText(Cp count) override;

    Range GetBounds() const override { return story_->ToAbsolute(limits_); }
    void SetLimits(Range limits) override;
    // The copy has its own position, limits and flag, but reads the same stories.
    std::unique_ptr<IRReadIterator> Clone() const override { return std::make_unique<StoryIterator>(*this); }

private:
    // Every unit other than a run is read as a paragraph.
    const SpanList<BagPtr>& SpansOf(Unit unit) const { return unit == Unit::Run ? story_->runs : story_->paragraphs; }
    Range UnitAt(Unit unit, Cp offset) const;
    Range Current(Unit unit) const { return UnitAt(unit, offset_); }

    const Stories& stories_;
    // A pointer, since SetLimits can switch to another story.
    const Story* story_;
    // Offsets in the story, so they must be set anew whenever the story changes.
    Range limits_;
    Cp offset_;
    // While it is set, the offset still names the last unit, so its range and properties can be
    // read.
    bool passed_last_ = false;
};

}  // namespace wordml::host
