// The frames and tables that are open at a story's position.
#pragma once

#include <vector>

#include "model/frame_atom.h"
#include "model/para_props.h"

namespace wordml {

// Frames and tables do not close in the order in which they open: a frame is left only at the end of the first
// paragraph outside it, which may stand in a table already. So each has a stack of its own.
class RXmlNestStack {
public:
    void EnterFrame(RefPtr<RFrameAtom> frame, const DropCap* drop_cap);
    void LeaveFrame();
    bool IsInFrame() const { return !frames_.empty(); }

    // Until the matching PopLevel the depth is that much greater, or smaller.
    void PushLevel(int32_t change);
    void PopLevel();
    int32_t GetDepth() const { return depths_.empty() ? 0 : depths_.back(); }

    // Writes into a paragraph's bag what the paragraph stands in, and into its former formatting the tables.
    void Stamp(BagPtr& paragraph) const;

private:
    struct Frame {
        RefPtr<RFrameAtom> atom;
        PropValue drop_cap;
    };

    void StampOwn(BagPtr& bag) const;

    std::vector<Frame> frames_;
    std::vector<int32_t> depths_;
};

}  // namespace wordml
