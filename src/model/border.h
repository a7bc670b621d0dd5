// The border of a run, paragraph, table, cell or page.
#pragma once

#include "model/color.h"

namespace wordml {

enum class BorderKind {
    None,
    Single,
    Dotted,
    DashSmallGap,
    Dashed,
    DotDash,
    DotDotDash,
    Double,
    Triple,
    ThinThickSmallGap,
    ThickThinSmallGap,
    ThinThickThinSmallGap,
    ThinThickMediumGap,
    ThickThinMediumGap,
    ThinThickThinMediumGap,
    ThinThickLargeGap,
    ThickThinLargeGap,
    ThinThickThinLargeGap,
    Wave,
    DoubleWave,
    DashDotStroked,
    ThreeDEmboss,
    ThreeDEngrave,
    Outset,
    Inset,
};

// How many times wider than its line a border is drawn.
constexpr double GetWidthFactor(BorderKind style) {
    switch (style) {
        using enum BorderKind;
        case ThinThickSmallGap:
        case ThickThinSmallGap: return 1.5;
        case ThinThickLargeGap:
        case ThickThinLargeGap: return 1.75;
        case ThinThickThinSmallGap:
        case ThinThickMediumGap:
        case ThickThinMediumGap:
        case ThreeDEmboss:
        case ThreeDEngrave: return 2;
        case Double:
        case ThinThickThinMediumGap:
        case ThinThickThinLargeGap: return 3;
        case Wave: return 4;
        case Triple: return 5;
        case DoubleWave: return 7;
        default: return 1;
    }
}

// Only a page has art borders.
enum class BorderType : uint16_t { None, Line, Art };

struct RXmlBorderRecord {
    static constexpr int32_t kDefaultArtWidth = 31;

    BorderType type = BorderType::None;
    uint16_t space = 0;  // twips
    int32_t width = 0;   // twips
    BorderKind kind = BorderKind::None;
    int32_t art_width = kDefaultArtWidth;  // points
    int32_t art_style = 0;
    RXmlColorRecord color{kAutoLineColor};
    bool shadow = false;
    bool frame = false;  // drawn as a frame, raised on the page

    // Makes this a line, or no border at all.
    constexpr void SetKind(BorderKind line) {
        kind = line;
        type = line == BorderKind::None ? BorderType::None : BorderType::Line;
        if (line == BorderKind::None) width = 0;
        art_width = kDefaultArtWidth;
        art_style = 0;
    }

    bool operator==(const RXmlBorderRecord&) const = default;
    size_t Hash() const {
        const size_t line = HashCombine(HashCombine(width, space), static_cast<size_t>(kind));
        return HashCombine(HashCombine(line, art_style), static_cast<size_t>(type) << 2 | shadow << 1 | frame);
    }
};

using BorderProp = BlockProp<RXmlBorderRecord>;

}  // namespace wordml
