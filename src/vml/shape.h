// A shape of the VML model: what a host's shape is converted into, with the help of a client, and written from.
#pragma once

#include <array>

#include "model/rect.h"
#include "model/text.h"
#include "runtime/bytes.h"
#include "vml/element.h"
#include "vml/measure.h"
#include "vml/shape_style.h"

namespace wordml::vml {

// Where a top-level shape stands. Lengths are in twips.
struct RVmlZorAnchorInfo {
    Rect rect;
    AnchorHorzPosition horz_position = AnchorHorzPosition::Absolute;
    AnchorVertPosition vert_position = AnchorVertPosition::Absolute;
    AnchorHorzBase horz_base = AnchorHorzBase::Text;
    AnchorVertBase vert_base = AnchorVertBase::Text;
    int32_t left_percent = kNoAnchorPercent;
    int32_t top_percent = kNoAnchorPercent;
    AnchorWrapType wrap_type = AnchorWrapType::None;
    AnchorWrapSide wrap_side = AnchorWrapSide::Both;
    bool locked = false;
    bool wrap_stated = false;  // of a shape in line: that a w10:wrap said so, which its SHAPE field remembers
};

struct RVmlZorTextBox {
    std::optional<std::array<MUnit, 4>> insets;  // left, top, right, bottom; nothing for the default ones
    RVmlTextBoxStyle style;
    bool is_linked = false;  // its text runs on from another box
};

struct RVmlHorizontalRule {
    bool standard = false;
    bool no_shade = false;
    std::optional<int32_t> percentage;  // in tenths
    std::optional<RuleAlign> align;
};

struct RVmlOleData {
    bool link = false;
    WStr prog_id;
    WStr shape_id;
    WStr object_id;
    std::string_view aspect_type;
    WStr link_source;
};

struct RVmlCtrolData {
    WStr class_id;
    WStr name;
    int32_t width = 0;  // in pixels
    int32_t height = 0;
    WStr shape_id;
    WStr data;  // the name of its part
};

// A picture's part. That of a fill pattern is known by its base64 text, and has that in place of bytes.
struct RVMLBlipData {
    WStr name;
    SharedBytes bytes;
    std::string base64;
};

struct RVMLOcxBinData {
    WStr name;
    Bytes bytes;
};

struct RVmlShape {
    ShapeKind kind = ShapeKind::Custom;
    WStr id;
    WStr spid;  // the number, where the id does not tell it
    RVmlShapeStyle style;

    // The element's name, and those of its attributes and children that come from the shape's properties alone.
    RVmlElement element;
    std::vector<const RVMLBlipData*> blips;  // in the media pool
    std::vector<RVmlShape> children;

    // The client's share.
    std::optional<RVmlZorAnchorInfo> anchor;
    std::vector<Point> wrap_coordinates;
    bool allow_overlap = true;
    bool allow_in_cell = true;
    std::optional<RVmlZorTextBox> text_box;
    Range text;
    std::optional<RVmlHorizontalRule> rule;
    std::optional<RVmlOleData> ole;  // a control has it too
    std::optional<RVmlCtrolData> control;
    std::optional<RVMLOcxBinData> ocx_part;
};

// The page background.
struct RVmlBackground {
    WStr id;
    bool filled = false;
    std::optional<ShapeColor> fill_color;
    std::optional<BlackWhiteMode> black_white_mode;
    RVmlElement fill;                        // empty when the colour says it all
    std::vector<const RVMLBlipData*> blips;  // in the media pool
};

}  // namespace wordml::vml
