// How many tables are being written around the present place, story by story.
#pragma once

#include <array>

#include "model/text.h"

namespace wordml {

// The tables of a text box or a note count from 1 again, wherever its anchor stands.
class RXmlTableNesting {
public:
    void Enter(StoryKind story) { ++depths_[static_cast<size_t>(story)]; }
    void Leave(StoryKind story) { --depths_[static_cast<size_t>(story)]; }
    int32_t Depth(StoryKind story) const { return depths_[static_cast<size_t>(story)]; }

private:
    std::array<int32_t, kStoryCount> depths_{};
};

}  // namespace wordml
