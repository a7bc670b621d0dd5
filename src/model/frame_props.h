// The properties of a frame: paragraphs that stand beside the text. Lengths are in twips.
#pragma once

#include "model/property_bag.h"

namespace wordml {

enum class FrameWrap { Around = 0, Tight = 1, Through = 2, None = 3, NotBeside = 4, Auto = 7 };
enum class FrameAnchor { Margin, Page, Text };

// A position is a distance from the anchor, or one of these codes. A floating table uses them too.
inline constexpr int32_t kNoFramePosition = 0x8000;

namespace frame_x {
inline constexpr int32_t kLeft = 0;
inline constexpr int32_t kRight = 0x8001;
inline constexpr int32_t kCenter = 0x8002;
inline constexpr int32_t kInside = 0x8003;
inline constexpr int32_t kOutside = 0x8004;
}  // namespace frame_x

namespace frame_y {
inline constexpr int32_t kTop = 0x8001;
inline constexpr int32_t kBottom = 0x8002;
inline constexpr int32_t kCenter = 0x8003;
inline constexpr int32_t kInside = 0x8004;
inline constexpr int32_t kOutside = 0x8005;
}  // namespace frame_y

// A width or height of 31 bits. One that is not exact is a minimum.
struct FrameSize {
    static constexpr uint32_t kExact = 0x80000000;

    uint32_t word = 0;

    static constexpr FrameSize Pack(int32_t size, bool exact) {
        return {(static_cast<uint32_t>(size) & ~kExact) | (exact ? kExact : 0)};
    }
    constexpr int32_t Size() const { return static_cast<int32_t>(word & ~kExact); }
    constexpr bool IsExact() const { return word & kExact; }
};

inline constexpr IntProp FrameProp_X{0xE0000001};  // in the place of other bags' sub-bag: PropBagMergeInto skips it
inline constexpr IntProp FrameProp_Y{0xE0000002};
inline constexpr PlainProp<FrameSize> FrameProp_Width{0xE0000003};
inline constexpr PlainProp<FrameSize> FrameProp_Height{0xE0000004};
inline constexpr PlainProp<FrameWrap> FrameProp_Wrap{0xE0000005};
inline constexpr PlainProp<FrameAnchor> FrameProp_HAnchor{0xE0000006};
inline constexpr PlainProp<FrameAnchor> FrameProp_VAnchor{0xE0000007};
inline constexpr IntProp FrameProp_HSpace{0xE0000008};
inline constexpr IntProp FrameProp_VSpace{0xE0000009};
inline constexpr BoolProp FrameProp_AnchorLock{0xE000000A};

const PropBagSchema& GetFramePropSchema();

}  // namespace wordml
