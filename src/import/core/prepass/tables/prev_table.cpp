/*
 * Follows one table row by row and records a row only where the grid changes. RowStart sets the
 * finished row aside, the cell calls fill the new one, and RowEnd either records it or folds its
 * shape widths into the latest record. The insets are read once, at the end of the first cell, and
 * each record carries a copy.
 */
#include "import/core/prepass/tables/prev_table.h"

#include "import/text/tables/table_prop_readers.h"
#include "model/table_props.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

int32_t GetSpacing(const BagPtr& bag) {
    const CellSpacing* spacing = PropBagFind(bag, TblProp_CellSpacing);
    return spacing ? spacing->horizontal : 0;
}

}  // namespace

void RXmlPrevTable::RowStart() {
    std::swap(previous_row_, row_);
    // After the swap row_ holds the row before the previous one. Its vector is taken over for its
    // storage and then emptied, while the other fields go back to their defaults.
    row_ = {.row = previous_row_.row + 1, .cells = std::move(row_.cells)};
    row_.cells.clear();
    cell_count_ = 0;
    merged_with_above_.reset();
    grid_changed_ = row_.row == 1;
    if (row_.row == 1 && !table_props_) table_props_ = CreateBareTableProps();
}

void RXmlPrevTable::SetGridBefore(uint32_t columns) {
    row_.grid_before = std::min(columns, kMaxGridSpan);
    grid_changed_ = true;
}

void RXmlPrevTable::SetGridAfter(uint32_t columns) {
    row_.grid_after = columns;
    grid_changed_ = true;
}

void RXmlPrevTable::RowEnd(const BagPtr& row_props) {
    if (row_.row == 1) first_row_spacing_ = GetSpacing(row_props);
    RecordIfGridDiffers();
    if (records_.empty()) return;

    // The last record has the spans of this row.
    std::vector<GridCell>& recorded = records_.back().cells;
    // A row that was not recorded adds its shape widths to the record that stands for it: extents
    // of 500 and then 900 leave 900.
    for (size_t i = 0; i < recorded.size(); ++i) {
        recorded[i].shape_extent = std::max(recorded[i].shape_extent, row_.cells[i].shape_extent);
    }
}

void RXmlPrevTable::CellStart() {
    joined_width_.reset();
    // Cells beyond the limit are counted but not stored, so GetCurrentCell gives null for them and
    // their properties do not overwrite the last stored cell.
    if (++cell_count_ <= kMaxCellsPerRow) row_.cells.emplace_back();
}

// Spans of 2 and 1 become 3. The earlier cell's width is kept until CellWidth adds the latest
// cell's own: 1000 and then 500 give 1500. Once joined_width_ is set, a second call for the same
// cell does nothing.
void RXmlPrevTable::JoinPreviousCell() {
    if (joined_width_ || cell_count_ < 2 || cell_count_ > kMaxCellsPerRow) return;
    const GridCell joining = row_.cells.back();
    row_.cells.pop_back();
    --cell_count_;
    GridCell& joined = row_.cells.back();
    joined.span = std::min(joined.span + joining.span, kMaxGridSpan);
    joined_width_ = joined.width;
}

GridCell* RXmlPrevTable::GetCurrentCell() {
    return cell_count_ > 0 && cell_count_ <= kMaxCellsPerRow ? &row_.cells.back() : nullptr;
}

void RXmlPrevTable::SetGridSpan(uint32_t columns) {
    if (GridCell* cell = GetCurrentCell()) cell->span = std::clamp(columns, 1u, kMaxGridSpan);
}

void RXmlPrevTable::SetMergedWithAbove(bool merged) {
    if (GetCurrentCell()) merged_with_above_[cell_count_ - 1] = merged;
}

void RXmlPrevTable::SetCellWidthType(WidthType type) {
    if (GetCurrentCell()) row_.cell_width_type = type;
}

void RXmlPrevTable::CellWidth(const BagPtr& cell_props) {
    const int32_t width = PropBagGetValue(cell_props, CellProp_Width);
    if (GridCell* cell = GetCurrentCell()) {
        cell->width = std::min(joined_width_ ? SaturatingAdd(*joined_width_, width) : width, kWidestColumn);
    }
    if (IsInFirstCell() && !joined_width_) ReadInsets(cell_props);
}

void RXmlPrevTable::ShapeExtent(int32_t extent) {
    if (GridCell* cell = GetCurrentCell()) cell->shape_extent = std::max(cell->shape_extent, extent);
}

void RXmlPrevTable::ReadInsets(const BagPtr& first_cell_props) {
    const auto margin = [&](IntProp of_cell, IntProp of_table) {
        return std::max(PropBagFind(first_cell_props, of_cell).value_or(PropBagGetValue(table_props_, of_table)), 0);
    };
    insets_.left_margin = margin(CellProp_MarginLeft, TblProp_CellMarginLeft);
    insets_.right_margin = margin(CellProp_MarginRight, TblProp_CellMarginRight);
    insets_.indent = PropBagGetValue(table_props_, TblProp_Ind);
    insets_.left_border = GetOuterLeftBorder(first_cell_props, table_props_).DrawnBorderWidth();
    insets_read_ = true;
}

void RXmlPrevTable::RecordIfGridDiffers() {
    if (!table_props_) return;
    if (!grid_changed_ && std::ranges::equal(row_.cells, previous_row_.cells, {}, &GridCell::span, &GridCell::span)) {
        return;
    }
    // Must come before the push, which copies the row.
    TakeMergedWidthsFromAbove();
    row_.insets = insets_;
    // A spacing in the first row holds for the whole table; the table's own counts only when that
    // is 0.
    row_.insets.cell_spacing = std::max(first_row_spacing_ != 0 ? first_row_spacing_ : GetSpacing(table_props_), 0);
    records_.push_back(row_);
}

// Walks both rows by grid column and takes a width only where two cells start at the same one.
// With spans 2, 1 above and 1, 1, 1 here, the first and third cells can take a width, but the
// second, at column 1, cannot.
void RXmlPrevTable::TakeMergedWidthsFromAbove() {
    auto above = previous_row_.cells.begin();
    size_t column_above = previous_row_.grid_before;
    size_t column = row_.grid_before;
    for (size_t i = 0; i < row_.cells.size(); column += row_.cells[i++].span) {
        while (above != previous_row_.cells.end() && column_above < column) column_above += (above++)->span;
        if (above == previous_row_.cells.end()) return;
        if (merged_with_above_[i] && column_above == column) row_.cells[i].width = above->width;
    }
}

}  // namespace wordml
