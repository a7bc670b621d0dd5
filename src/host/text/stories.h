// The stories of the in-memory document, end to end in one space of positions.
#pragma once

#include <vector>

#include "host/text/story.h"
#include "hostapi/text_structure.h"

namespace wordml::host {

class Stories final : public IRStoryTable {
public:
    explicit Stories(const BagPtr& guard_paragraph);

    Range GetStoryRange(StoryKind story) const override;
    std::optional<StoryKind> GetStoryAt(Cp position) const override;

    // In the order of their positions.
    std::span<Story> All() { return stories_; }
    size_t PlaceOf(const Story& story) const { return &story - stories_.data(); }

    Story& GetMain() { return stories_.front(); }
    Cp GetEnd() const { return stories_.back().GetStart() + stories_.back().GetSize(); }

    // Null for a position outside the document.
    const Story* Find(Cp position) const;
    Story* Find(Cp position) { return const_cast<Story*>(std::as_const(*this).Find(position)); }

    void MoveThoseBehind(const Story& story, Cp delta);

private:
    std::vector<Story> stories_;
};

}  // namespace wordml::host
