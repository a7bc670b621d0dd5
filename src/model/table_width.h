// The preferred width of a table, of a cell, or of the gap before or behind a row.
#pragma once

#include <algorithm>
#include <cstdint>

namespace wordml {

// A table's width may be none at all, which is kept as the file said it: it lays out as an automatic one.
enum class WidthType { Twips, Auto, Percent, None };

// A percentage is counted in fiftieths.
inline constexpr int32_t kFullWidthPercent = 5000;

struct TableWidth {
    int32_t value = 0;
    WidthType type = WidthType::Twips;

    bool operator==(const TableWidth&) const = default;
};

// A bag holds the value in the low bits of one word and the type above them, so a number of twips stands for itself.
inline constexpr int kWidthValueBits = 30;
inline constexpr int32_t kMaxPackedWidth = (1 << kWidthValueBits) - 1;

constexpr int32_t PackWidth(TableWidth width) {
    return std::clamp(width.value, 0, kMaxPackedWidth) | static_cast<int32_t>(width.type) << kWidthValueBits;
}

constexpr TableWidth UnpackWidth(int32_t packed) {
    return {packed & kMaxPackedWidth, static_cast<WidthType>(static_cast<uint32_t>(packed) >> kWidthValueBits)};
}

}  // namespace wordml
