// How many tables are being written around the present place, story by story.
#pragma once

#include <array>
#include <utility>

#include "model/text.h"

namespace wordml {

class RXmlStyleDefaults;

// The tables of a text box or a note count from 1 again, wherever its anchor stands.
class RXmlTableNesting {
public:
    void Enter(StoryKind story) { ++depths_[static_cast<size_t>(story)]; }
    void Leave(StoryKind story) { --depths_[static_cast<size_t>(story)]; }
    int32_t Depth(StoryKind story) const { return depths_[static_cast<size_t>(story)]; }

    // What the style of the table whose cell is being written gives its text; null outside a cell, or without a style.
    RXmlStyleDefaults* GetCellStyle() const { return cell_style_; }
    RXmlStyleDefaults* SetCellStyle(RXmlStyleDefaults* style) { return std::exchange(cell_style_, style); }

private:
    std::array<int32_t, kStoryCount> depths_{};
    RXmlStyleDefaults* cell_style_ = nullptr;
};

}  // namespace wordml
