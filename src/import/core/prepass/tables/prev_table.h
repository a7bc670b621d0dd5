// A table as the first pass follows it, row by row.
#pragma once

#include <bitset>
#include <optional>

#include "import/core/prepass/tables/grid_record.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlPrevTable {
public:
    // A table whose first row comes without one is given that of an empty w:tblPr.
    void SetTableTblPrBag(BagPtr bag) { table_props_ = std::move(bag); }

    void RowStart();
    void SetGridBefore(uint32_t columns);
    void SetGridAfter(uint32_t columns);
    void SetWidthBefore(int32_t width) { row_.width_before = width; }
    void RowEnd(const BagPtr& row_props);

    void CellStart();
    void SetGridSpan(uint32_t columns);
    // The latest cell, merged across into the one before it, adds its columns and its width to that one.
    void JoinPreviousCell();
    void SetMergedWithAbove(bool merged);
    void SetCellWidthType(WidthType type);
    void CellWidth(const BagPtr& cell_props);

    // Only this cell's borders and margins bear on the widths: the first of the first row that has cells.
    bool IsInFirstCell() const { return !insets_read_ && cell_count_ == 1; }

    // A shape or group of this width stands in the row's latest cell.
    void ShapeExtent(int32_t extent);

    GridRecords TakeRecords() { return std::move(records_); }

private:
    GridCell* GetCurrentCell();
    void ReadInsets(const BagPtr& first_cell_props);
    void RecordIfGridDiffers();
    void TakeMergedWidthsFromAbove();

    BagPtr table_props_;
    TableInsets insets_;
    bool insets_read_ = false;
    int32_t first_row_spacing_ = 0;
    RXmlPrevGridRecord previous_row_;
    RXmlPrevGridRecord row_;
    size_t cell_count_ = 0;                // in this row, with those beyond the limit
    std::optional<int32_t> joined_width_;  // of the cell that the latest one joins
    std::bitset<kMaxCellsPerRow> merged_with_above_;
    bool grid_changed_ = true;
    GridRecords records_;
};

}  // namespace wordml
