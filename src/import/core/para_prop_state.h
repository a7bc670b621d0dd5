// The frame of a paragraph, kept to tell whether the next paragraph stands in the same one.
#pragma once

#include "model/para_props.h"

namespace wordml {

class RXmlParaPropState {
public:
    struct Change {
        bool leaves_frame = false;
        bool enters_frame = false;
    };

    // An empty bag is no frame.
    Change Compare(const BagPtr& frame, DropCap drop_cap) const {
        const bool was_framed = !PropBagIsEmpty(frame_);
        const bool is_framed = !PropBagIsEmpty(frame);
        if (was_framed && is_framed && drop_cap == drop_cap_ && PropBagEquals(frame, frame_)) return {};
        return {was_framed, is_framed};
    }

    void Assign(BagPtr frame, DropCap drop_cap) {
        frame_ = std::move(frame);
        drop_cap_ = drop_cap;
    }

private:
    BagPtr frame_;
    DropCap drop_cap_;
};

}  // namespace wordml
