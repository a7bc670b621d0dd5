// The styles of a VML shape and of its text box: what goes into their `style` attributes.
#pragma once

#include <optional>

#include "model/anchor_props.h"
#include "model/shape_types.h"
#include "runtime/wstr.h"

namespace wordml::vml {

// What is absent is not written.
struct RVmlShapeStyle {
    using Length = std::optional<int32_t>;

    // The lengths are in twips, but those of a shape in a group are in the group's units.
    bool in_group = false;
    bool absolute = false;
    Length left;
    Length top;
    Length margin_left;
    Length margin_top;
    Length width;
    Length height;

    int32_t rotation = 0;  // in degrees, as 16.16 fixed point
    bool flip_x = false;
    bool flip_y = false;
    std::optional<int32_t> z_index;
    bool hidden = false;
    std::optional<TextboxWrap> wrap_style;
    std::optional<TextboxAnchor> text_anchor;

    Length distance_left;
    Length distance_top;
    Length distance_right;
    Length distance_bottom;

    std::optional<AnchorHorzPosition> horz_position;
    std::optional<AnchorHorzBase> horz_base;
    std::optional<AnchorVertPosition> vert_position;
    std::optional<AnchorVertBase> vert_base;
    std::optional<int32_t> left_percent;
    std::optional<int32_t> top_percent;
    std::optional<int32_t> width_percent;
    std::optional<int32_t> height_percent;
    std::optional<AnchorWidthBase> width_base;
    std::optional<AnchorHeightBase> height_base;

    WStr ToString() const;
};

struct RVmlTextBoxStyle {
    std::optional<TextboxFlow> layout_flow;
    std::optional<TextboxFlow> layout_flow_alt;
    WStr next_text_box_id;  // with its "#"
    bool fit_shape_to_text = false;
    bool fit_text_to_shape = false;
    int32_t quarter_turns = 0;
    std::optional<TextboxAnchor> text_anchor;

    // All that a shape's properties say of it, which is all but the next box.
    static RVmlTextBoxStyle FromProperties(const BagPtr& properties);

    WStr ToTextBoxString() const;
};

}  // namespace wordml::vml
