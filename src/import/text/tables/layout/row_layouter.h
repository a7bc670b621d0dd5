// Where the cell boundaries of one row lie, by the table's grid or else by the cells' preferred widths.
#pragma once

#include "import/text/tables/layout/layout_input.h"

namespace wordml {

// One layouter serves all rows of a table, in their order: what it decides for one holds for those that follow.
class RowLayouter {
public:
    explicit RowLayouter(const TableLayoutInput& table);

    // Measured from the table's indent; one more than the row has cells.
    std::vector<Twips> LayOut(const RXmlPrevGridRecord& row);

    // Once a row has been laid out by the grid, the others are too.
    bool IsGridUsed() const { return grid_used_; }
    Twips GetGridWidth() const { return grid_edges_.back(); }

    Twips GetAvailableWidth() const { return available_width_; }

private:
    struct Row;

    Twips ComputeTableWidth(const RXmlPrevGridRecord& row) const;
    Twips ComputeFirstBoundary(const RXmlPrevGridRecord& row) const;

    size_t GetGridSize() const { return grid_edges_.size() - 1; }
    void ExtendGrid(size_t columns);
    Twips SumOfColumns(size_t first, size_t count) const;

    bool AcceptsGrid(const Row& row) const;
    void TakeGridWidths(Row& row) const;
    void TakePreferredWidths(Row& row) const;
    void WidenUnsizedCells(Row& row) const;
    bool AcceptsPreferredWidths(const Row& row) const;

    void Adjust(Row& row);
    void Add(Row& row, Twips difference) const;
    void Take(Row& row, Twips difference) const;

    const TableLayoutInput& table_;
    std::vector<Twips> grid_edges_{0};  // the running sum of the grid's columns
    Twips available_width_;
    bool grid_used_ = false;
};

}  // namespace wordml
