#include "export/core/props/scheme_color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "hostapi/theme.h"

namespace wordml {
namespace {

constexpr int kChannelMax = 255;
constexpr int kChannelSteps = 100000;

using Channels = std::array<double, 3>;  // red, green and blue, from 0 to 1

// Without a theme there are only the two light colours, for backgrounds, and black.
uint32_t InterpretDefaultScheme(int16_t scheme_index) {
    constexpr int16_t kLight1 = 1;
    constexpr int16_t kLight2 = 3;
    return scheme_index == kLight1 || scheme_index == kLight2 ? kRgbMask : 0;
}

Channels SplitChannels(uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<double>(rgb >> shift & kChannelMax) / kChannelMax; };
    return {channel(16), channel(8), channel(0)};
}

// Truncated, not rounded.
Color JoinChannels(const Channels& channels) {
    uint32_t rgb = 0;
    for (const double channel : channels) {
        rgb = rgb << 8 | static_cast<int>(std::clamp(channel, 0.0, 1.0) * kChannelSteps) * kChannelMax / kChannelSteps;
    }
    return kOpaque | rgb;
}

// A tint hides a shade.
double AdjustLightness(double lightness, const RXmlColorRecord& record) {
    const bool is_tint = record.tint != RXmlColorRecord::kNoAdjustment;
    const double share = static_cast<double>(is_tint ? record.tint : record.shade) / kChannelMax;
    return std::min(lightness * share + (is_tint ? 1 - share : 0), 1.0);
}

// The greatest chroma that a colour of this lightness can have.
double GetChromaLimit(double lightness) {
    return 1 - std::abs(2 * lightness - 1);
}

// With hue and saturation kept, each channel's distance from the lightness goes with that limit.
Color ApplyTintShade(uint32_t rgb, const RXmlColorRecord& record) {
    Channels channels = SplitChannels(rgb);
    const auto [low, high] = std::ranges::minmax(channels);
    const double before = (low + high) / 2;
    const double after = AdjustLightness(before, record);
    const double scale = low < high ? GetChromaLimit(after) / GetChromaLimit(before) : 0;
    for (double& channel : channels) channel = after + (channel - before) * scale;
    return JoinChannels(channels);
}

}  // namespace

Color ResolveSchemeColor(const RXmlColorRecord* record, IRDocument& document) {
    if (!record) return 0;
    if (record->kind == ColorKind::Plain) return record->color;

    const auto* theme = Query<IRTheme>(document);
    const uint32_t rgb =
        theme ? theme->InterpretScheme(record->scheme_index) : InterpretDefaultScheme(record->scheme_index);
    const bool is_pure =
        record->tint == RXmlColorRecord::kNoAdjustment && record->shade == RXmlColorRecord::kNoAdjustment;
    return is_pure ? kOpaque | rgb : ApplyTintShade(rgb, *record);
}

}  // namespace wordml
