// The words with which the format places a frame or a floating table.
#pragma once

#include "model/enum_name_map.h"
#include "model/frame_props.h"

namespace wordml {

inline constexpr auto kFrameWraps = LoadEnumTable<FrameWrap>({
    {"around", FrameWrap::Around},
    {"tight", FrameWrap::Tight},
    {"through", FrameWrap::Through},
    {"none", FrameWrap::None},
    {"not-beside", FrameWrap::NotBeside},
    {"auto", FrameWrap::Auto},
});

inline constexpr auto kFrameAnchors = LoadEnumTable<FrameAnchor>({
    {"margin", FrameAnchor::Margin},
    {"page", FrameAnchor::Page},
    {"text", FrameAnchor::Text},
});

// The values are plain integers from frame_x, not an enum, so the compiler won't notice if this
// table is used for a vertical position.
inline constexpr auto kFrameXAligns = LoadEnumTable<int32_t>({
    {"left", frame_x::kLeft},
    {"right", frame_x::kRight},
    {"center", frame_x::kCenter},
    {"inside", frame_x::kInside},
    {"outside", frame_x::kOutside},
});

// Shares "center", "inside" and "outside" with kFrameXAligns but maps them to the frame_y
// constants. Unlike that table it names its fallback: an unlisted word is read as kTop.
inline constexpr auto kFrameYAligns = LoadEnumTable<int32_t>(
    {
        {"top", frame_y::kTop},
        {"bottom", frame_y::kBottom},
        {"center", frame_y::kCenter},
        {"inside", frame_y::kInside},
        {"outside", frame_y::kOutside},
    },
    frame_y::kTop);

}  // namespace wordml
