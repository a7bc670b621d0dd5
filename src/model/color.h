// Colours as property bags hold them.
#pragma once

#include <cstdint>

#include "model/prop_value.h"

namespace wordml {

// 0xFFRRGGBB, or a code that leaves the colour to the host. Only the top byte tells black and white from the codes.
using Color = uint32_t;

inline constexpr Color kOpaque = 0xFF000000;
inline constexpr Color kAutoFillColor = 5;
inline constexpr Color kAutoLineColor = 8;  // for text too
inline constexpr Color kAutoHighlightColor = 13;

// 0x00BBGGRR, or kAutoColorRef.
using ColorRef = uint32_t;

inline constexpr ColorRef kAutoColorRef = 0xFF000000;
inline constexpr uint32_t kRgbMask = 0xFFFFFF;

// The top byte is cleared.
constexpr uint32_t SwapRedAndBlue(uint32_t value) {
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

enum class ColorKind : uint16_t { Plain, Scheme };

struct RXmlColorRecord {
    static constexpr int16_t kNoAdjustment = -1;

    Color color = 0;
    ColorKind kind = ColorKind::Plain;

    // A colour of the document's theme, which only a host makes.
    int16_t scheme_index = 0;
    int16_t tint = kNoAdjustment;
    int16_t shade = kNoAdjustment;

    static constexpr RXmlColorRecord Init(Color color, Color auto_value) { return {color != 0 ? color : auto_value}; }

    static constexpr RXmlColorRecord InitFromColorRef(ColorRef value, Color auto_value) {
        return value > kRgbMask ? Init(value & kRgbMask, auto_value) : RXmlColorRecord{kOpaque | SwapRedAndBlue(value)};
    }

    static constexpr RXmlColorRecord SetFromColorRef(ColorRef value, Color auto_value) {
        return InitFromColorRef(value == kAutoColorRef ? value : value & kRgbMask, auto_value);
    }

    bool operator==(const RXmlColorRecord&) const = default;
};

using ColorProp = BlockProp<RXmlColorRecord>;

}  // namespace wordml
