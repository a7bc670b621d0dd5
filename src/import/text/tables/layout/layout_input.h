// What the widths of a table's columns depend on, besides its rows.
#pragma once

#include "import/core/prepass/tables/grid_record.h"
#include "runtime/numbers.h"

namespace wordml {

// Wide enough for any sum of a file's widths.
using Twips = int64_t;

// A half is added and the fraction dropped, also below zero.
constexpr Twips RoundTwips(double value) {
    return SaturateTruncated(value + 0.5);
}

// `whole` must not be 0.
constexpr Twips ScaleTwips(Twips value, Twips part, Twips whole) {
    return RoundTwips(static_cast<double>(value) * static_cast<double>(part) / static_cast<double>(whole));
}

struct TableLayoutInput {
    std::vector<int32_t> grid;  // the widths of w:tblGrid
    TableWidth width;           // the available one, unless it is stated
    bool width_is_stated = false;
    bool fixed_layout = false;

    Twips available_width = 0;
    bool has_left_extent = false;
    bool nested = false;
    WidthType enclosing_width_type = WidthType::Auto;
    bool in_drawing = false;
    bool dont_grow_autofit = false;

    bool IsAutoWidth() const { return width.type == WidthType::Auto; }
};

}  // namespace wordml
