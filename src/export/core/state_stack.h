// The frames and tables that are being written, from the outermost to the innermost.
#pragma once

#include <cstdint>
#include <vector>

#include "model/text.h"

namespace wordml {

struct BlockKey {
    StoryKind story;
    uint32_t container;  // one of a paragraph's container bits
};

class RXmlStateStack {
public:
    void Push(BlockKey key) { levels_.push_back(key); }
    void Pop() { levels_.pop_back(); }

    // A note or a text box is in no table, even when its anchor is: only the story's own containers count.
    uint32_t CombinedFlags(StoryKind story) const {
        uint32_t containers = 0;
        for (auto level = levels_.rbegin(); level != levels_.rend() && level->story == story; ++level) {
            containers |= level->container;
        }
        return containers;
    }

private:
    std::vector<BlockKey> levels_;
};

}  // namespace wordml
