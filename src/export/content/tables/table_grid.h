// A table's grid of columns. A row knows only its own cell boundaries; the grid has a line wherever any row has one.
#pragma once

#include <span>
#include <vector>

#include "export/core/tables/table_records.h"

namespace wordml {

// Where a row lies in a grid.
struct RXmlRowSpans {
    std::optional<msxml2003::GridSpan> before;
    std::optional<msxml2003::GridSpan> after;
    std::vector<int32_t> cells;   // the columns of each
    std::vector<int32_t> widths;  // the twips of each, as the grid has them

    // Nothing for a cell of a single column, and for one that the grid does not know.
    std::optional<int32_t> GetGridSpan(size_t cell) const {
        return cell < cells.size() && cells[cell] > 1 ? std::optional(cells[cell]) : std::nullopt;
    }
};

class RXmlTableGrid {
public:
    // For each row in its order, also one without boundaries; then ScaleGrid, once.
    void AddRow(std::span<const int32_t> boundaries, int32_t indent);

    // Shrinks a grid that is wider than any page. Lines that come to fall together keep the rows of the first.
    void ScaleGrid();
    bool IsScaled() const { return positions_ != unscaled_; }

    // In twips, ascending.
    const std::vector<int32_t>& GetPositions() const { return positions_; }
    int32_t GetWidth() const { return positions_.empty() ? 0 : positions_.back() - positions_.front(); }

    RXmlRowSpans RowSpans(size_t row) const;

private:
    // The line of the boundary's `repeat`th repetition in a row.
    std::optional<int32_t> FindLine(int32_t boundary, size_t repeat) const;

    std::vector<int32_t> boundaries_;    // of all rows, each row's ascending, with those of cells of no width repeated
    std::vector<size_t> row_starts_{0};  // among them
    std::vector<int32_t> positions_;
    std::vector<int32_t> unscaled_;  // for each position, the boundary that it stands for
};

}  // namespace wordml
