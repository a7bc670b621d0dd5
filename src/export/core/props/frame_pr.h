// The export record of a paragraph's frame and drop cap, and its w:framePr. Lengths are in twips.
#pragma once

#include <optional>

#include "model/frame_props.h"
#include "model/para_props.h"

namespace wordml {

class RXmlWriter;

namespace msxml2003 {

struct RXmlFramePr {
    std::optional<DropCapKind> drop_cap;
    std::optional<int32_t> lines;
    std::optional<int32_t> width;
    std::optional<int32_t> height;
    std::optional<int32_t> vspace;
    std::optional<int32_t> hspace;
    std::optional<FrameWrap> wrap;
    std::optional<FrameAnchor> hanchor;
    std::optional<FrameAnchor> vanchor;
    std::optional<int32_t> x;
    std::optional<int32_t> x_align;
    std::optional<int32_t> y;
    std::optional<int32_t> y_align;
    std::optional<LineRule> height_rule;
    bool anchor_lock = false;

    // What the paragraph's frame adds to that of its style; nothing when that is all.
    static std::optional<RXmlFramePr> Build(const BagPtr& paragraph);

    bool operator==(const RXmlFramePr&) const = default;
};

}  // namespace msxml2003

void WriteFramePr(const msxml2003::RXmlFramePr& frame, RXmlWriter& writer);

}  // namespace wordml
