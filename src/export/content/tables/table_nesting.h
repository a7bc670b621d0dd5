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

    // What the style of the table whose cell is being written gives the paragraphs of the cell, which stand at the
    // table's depth: not those of a text box or a note in it. Null for any other, and without a style.
    struct CellStyle {
        RXmlStyleDefaults* style = nullptr;
        int32_t depth = 0;
    };
    RXmlStyleDefaults* GetCellStyle(int32_t paragraph_depth) const {
        return paragraph_depth == cell_style_.depth ? cell_style_.style : nullptr;
    }
    CellStyle SetCellStyle(CellStyle style) { return std::exchange(cell_style_, style); }

private:
    std::array<int32_t, kStoryCount> depths_{};
    CellStyle cell_style_;
};

}  // namespace wordml
