// What the first pass learns of a table for the second: the layout of each row that differs from the row before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/table_width.h"

namespace wordml {

// Further cells of a row keep their text, but have no properties and no place in the grid.
inline constexpr size_t kMaxCellsPerRow = 64;

// The most grid columns that a cell may span, or a row skip.
inline constexpr uint32_t kMaxGridSpan = 1024;

// The widest that a cell or a grid column is taken to be, that of the widest page. A wider one is squeezed onto the
// page anyway, and one near the limits of the numbers would squeeze the cells beside it to nothing.
inline constexpr int32_t kWidestColumn = 31680;

struct GridCell {
    uint32_t span = 1;
    int32_t width = 0;         // as preferred, and never negative; 0 for none
    int32_t shape_extent = 0;  // of the widest shape in this cell, in any of the record's rows
};

// What lies around the text of the table's first cell, in twips. Only the indent can be negative.
struct TableInsets {
    int32_t indent = 0;
    int32_t left_margin = 0;
    int32_t right_margin = 0;
    int32_t cell_spacing = 0;
    int32_t left_border = 0;  // as drawn
};

struct RXmlPrevGridRecord {
    int32_t row = 0;  // the first that has this layout, counted from 1
    TableInsets insets;
    int32_t width_before = 0;
    WidthType cell_width_type = WidthType::Twips;  // of the row's last w:tcW
    uint32_t grid_before = 0;
    uint32_t grid_after = 0;
    std::vector<GridCell> cells;

    // Up to the end of the row's last cell.
    size_t GetColumnCount() const {
        size_t columns = grid_before;
        for (const GridCell& cell : cells) columns += cell.span;
        return columns;
    }
};

// By ascending row.
using GridRecords = std::vector<RXmlPrevGridRecord>;

}  // namespace wordml
