/*
 * Tracks which frames and tables enclose the position being written, and stamps that state into
 * paragraph bags. Callers push and pop levels as these open and close, and a stamp reads only the
 * top of each stack.
 */
#include "import/core/nest_stack.h"

#include <algorithm>

namespace wordml {

void RXmlNestStack::EnterFrame(RefPtr<RFrameAtom> frame, const DropCap* drop_cap) {
    frames_.push_back({std::move(frame), drop_cap ? ParaProp_DropCap.Wrap(*drop_cap) : PropValue()});
}

void RXmlNestStack::LeaveFrame() {
    if (!frames_.empty()) frames_.pop_back();
}

void RXmlNestStack::PushLevel(int32_t change) {
    // The resulting depth is stored, not the change, so a pop restores the former one even after
    // clamping: -2 at depth 1 gives 0, and the pop goes back to 1.
    depths_.push_back(std::max(GetDepth() + change, 0));
}

void RXmlNestStack::PopLevel() {
    if (!depths_.empty()) depths_.pop_back();
}

void RXmlNestStack::Stamp(BagPtr& paragraph) const {
    if (frames_.empty() && depths_.empty()) return;
    StampOwn(paragraph);
    // The frame before a change is the one that the change states, which may be another or none.
    if (BagPtr former = PropBagGetSubBag(paragraph)) {
        PropBagSet(former, ParaProp_TableNesting, PropBagGetValue(paragraph, ParaProp_TableNesting));
        PropBagSetSubBag(paragraph, std::move(former));
    }
}

void RXmlNestStack::StampOwn(BagPtr& bag) const {
    TableNesting nesting{.depth = static_cast<uint16_t>(GetDepth())};
    if (nesting.depth > 0) nesting.flags |= TableNesting::kInTable;
    if (IsInFrame()) {
        nesting.flags |= TableNesting::kInFrame;
        const Frame& frame = frames_.back();
        if (frame.atom) PropBagSet(bag, ParaProp_BlockGroup, frame.atom);
        if (frame.drop_cap.object) PropBagSet(bag, PropId(ParaProp_DropCap), frame.drop_cap);
    }
    PropBagSet(bag, ParaProp_TableNesting, nesting);
}

}  // namespace wordml
