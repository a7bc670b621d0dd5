/*
 * Collects fit-text runs per story while text is still being imported and has them laid out in one
 * go at Flush. BeginRun opens a run, EndRun closes it and files it, joined to the last filed one
 * if they belong together. Positions are stored relative to the story and turned back into
 * document positions only in HandOver. The constructor turns the text update switch on and Flush
 * turns it off, so Flush is needed even when no run was filed.
 */
#include "import/fittext/run_range_recorder.h"

#include <algorithm>
#include <utility>

#include "hostapi/font_table.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/settings.h"
#include "hostapi/text_structure.h"
#include "hostapi/text_update_switch.h"
#include "import/fittext/fit_text_id_set.h"
#include "import/fittext/fit_text_layout.h"

namespace wordml {
namespace {

// Track changes is off while this lives.
class UntrackedScope {
public:
    explicit UntrackedScope(IRRevisionTracking* tracking)
        : paused_(tracking && tracking->IsTrackRevisions() ? tracking : nullptr) {
        // The interface offers a toggle, so it is used only when tracking was on; the destructor's
        // second toggle then restores that state. With tracking off or no tracking interface
        // nothing happens at either end.
        if (paused_) paused_->ToggleTrackRevisions();
    }
    UntrackedScope(const UntrackedScope&) = delete;
    UntrackedScope& operator=(const UntrackedScope&) = delete;
    ~UntrackedScope() {
        if (paused_) paused_->ToggleTrackRevisions();
    }

private:
    IRRevisionTracking* paused_;
};

}  // namespace

bool RXmlFitTextRun::Merge(const RXmlFitTextRun& other) {
    // Ends are exclusive, so runs that merely meet are joined: 5 to 9 and 9 to 12 become 5 to 12,
    // while 5 to 9 and 10 to 12 stay apart.
    if (other.id != id || other.range.start > range.End() || other.range.End() < range.start) return false;
    range = Range::Between(std::min(range.start, other.range.start), std::max(range.End(), other.range.End()));
    return true;
}

RXmlRunRangeRecorder::RXmlRunRangeRecorder(IRDocument& document)
    : document_(document),
      stories_(Require<IRTextStructure>(document).GetStoryTable()),
      update_switch_(Query<IRTextUpdateSwitch>(document)) {
    if (update_switch_) update_switch_->Set(true);
}

void RXmlRunRangeRecorder::BeginRun(StoryKind story, Cp position, int32_t width, int32_t id) {
    // The length is 0 until EndRun knows the end. In a story that starts at 100, position 130 is
    // kept as 30.
    RunsOf(story).open = {{position - StoryStart(story), 0}, width, id};
}

void RXmlRunRangeRecorder::EndRun(StoryKind story, Cp position) {
    auto& [open, filed] = RunsOf(story);
    if (!open) return;
    // Empties the slot while taking the run, so a second EndRun without a BeginRun finds nothing
    // to file.
    RXmlFitTextRun run = *std::exchange(open, std::nullopt);
    run.range = Range::Between(run.range.start, position - StoryStart(story));
    // Only the run filed last is tried, so runs of one id with another id's run between them stay
    // separate.
    if (filed.empty() || !filed.back().Merge(run)) filed.push_back(run);
}

void RXmlRunRangeRecorder::Flush() {
    const bool any_filed = std::ranges::any_of(runs_, [](const StoryRuns& runs) { return !runs.filed.empty(); });
    if (any_filed && Query<IRFontTable>(document_) && Query<IRSettings>(document_)) HandOver();
    if (update_switch_) update_switch_->Set(false);
}

Cp RXmlRunRangeRecorder::StoryStart(StoryKind story) const {
    return stories_.GetStoryRange(story).start;
}

// A range is cut to its story, since a header that no section took has been deleted by now.
void RXmlRunRangeRecorder::HandOver() {
    // Declared before the layout, so tracking stays off until all properties are written and they
    // are not recorded as revisions.
    const UntrackedScope untracked(Query<IRRevisionTracking>(document_));
    RFitTextLayout layout(document_);
    // A range without an id is given a new one, which must not be one that a later range states.
    for (const StoryRuns& runs : runs_) {
        for (const auto& filed : runs.filed) RFitTextIdSet::Instance().Add(filed.id);
    }
    for (size_t index = 0; index < runs_.size(); ++index) {
        // The story's start is asked for again here, as it may have moved since the runs were
        // recorded.
        const Range story = stories_.GetStoryRange(static_cast<StoryKind>(index));
        for (const auto& [range, width, id] : runs_[index].filed) {
            layout.LayoutRange(Intersect({story.start + range.start, range.length}, story), width, id);
        }
    }
    layout.MarkLaidOut();
}

}  // namespace wordml
