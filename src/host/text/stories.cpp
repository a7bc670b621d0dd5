/*
 * Lays the stories end to end, so that each position belongs to at most one of them, and
 * translates between kinds, positions and stories. A story knows its own start, so whoever changes
 * the length of one must call MoveThoseBehind, or the starts of the later ones no longer fit.
 */
#include "host/text/stories.h"

#include <algorithm>

#include "model/sect_props.h"
#include "model/span_props.h"

namespace wordml::host {
namespace {

// A writer keeps its position in one story while it writes into another, so a story lies behind every story that it can
// be opened from.
constexpr StoryKind kOrder[kStoryCount] = {
    StoryKind::Main,     StoryKind::HeadersFooters, StoryKind::Footnotes,       StoryKind::Reserved,
    StoryKind::Endnotes, StoryKind::TextBoxes,      StoryKind::HeaderTextBoxes, StoryKind::Comments,
};

}  // namespace

Stories::Stories(const BagPtr& guard_paragraph) {
    const BagPtr guard_run = PropBagCreate(GetSpanPropSchema());
    const BagPtr section = PropBagCreate(GetSectPropSchema());
    for (const StoryKind kind : kOrder) {
        // A new story holds just its guard mark, so its start equals the number of stories before
        // it: 0, 1, 2 and so on.
        stories_.emplace_back(kind, static_cast<Cp>(stories_.size()), guard_run, guard_paragraph, section);
    }
}

Range Stories::GetStoryRange(StoryKind story) const {
    const auto found =
        std::find_if(stories_.begin(), stories_.end(), [&](const Story& s) { return s.GetKind() == story; });
    return found == stories_.end() ? Range() : Range{found->GetStart(), found->GetGuardOffset()};
}

std::optional<StoryKind> Stories::GetStoryAt(Cp position) const {
    const Story* story = Find(position);
    return story ? std::optional(story->GetKind()) : std::nullopt;
}

const Story* Stories::Find(Cp position) const {
    for (const Story& story : stories_) {
        // The whole size counts, guard mark included, so that text can be put in at the end of a
        // story.
        if (story.ToAbsolute({0, story.GetSize()}).Contains(position)) return &story;
    }
    return nullptr;
}

void Stories::MoveThoseBehind(const Story& story, Cp delta) {
    // PlaceOf works by address, so the story must be the element itself and not a copy.
    for (Story& later : All().subspan(PlaceOf(story) + 1)) later.Move(delta);
}

}  // namespace wordml::host
