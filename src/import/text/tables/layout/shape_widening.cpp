/*
 * Widens table columns until the shapes in their cells fit, and rewrites the boundaries to match.
 * The boundaries are first split into columns; then each row's shape cells are compared with the
 * columns they cover, and a lack is made up in the cell's first column. Widths, marks and unused
 * room carry over from row to row, so earlier rows have the first claim. The boundaries are
 * updated once, after the last row.
 */
#include "import/text/tables/layout/shape_widening.h"

#include <functional>
#include <numeric>
#include <span>

namespace wordml {
namespace {

// Free columns may give up width. A marked column never becomes free again, though a later row can
// turn the start of one cell into the continuation of another.
enum class ColumnUse { Free, StartsShapeCell, ContinuesShapeCell };

struct Column {
    Twips original_width = 0;
    Twips width = 0;
    Twips least_width = 0;
    Twips shape_width = 0;
    ColumnUse use = ColumnUse::Free;
};

// The columns of a cell that holds a shape.
struct ColumnGroup {
    // These point into the widener's columns, which are not added to or removed after its
    // constructor.
    std::vector<Column*> columns;
    Twips shape_width = 0;
};

Twips GetMargins(const RXmlPrevGridRecord& row) {
    return Twips{row.insets.left_margin} + row.insets.right_margin;
}

// The last share takes what the rounding of the others leaves.
template <class Item, class Weight>
std::vector<Twips> ShareInProportion(Twips total, const std::vector<Item>& items, Weight weight) {
    Twips whole = 0;
    for (const Item& item : items) whole += std::invoke(weight, item);
    std::vector<Twips> shares;
    shares.reserve(std::size(items));
    for (const Item& item : items) {
        // If all weights are 0, the shares are too, and the last one then takes the whole total.
        // Otherwise 100 over three equal weights gives 33, 33 and 34.
        shares.push_back(whole != 0 ? ScaleTwips(total, std::invoke(weight, item), whole) : 0);
    }
    if (!shares.empty()) shares.back() += total - std::accumulate(shares.begin(), shares.end(), Twips{0});
    return shares;
}

// Keeps the columns of a cell that is wide enough from giving up what its shape needs.
void Reserve(std::span<Column> columns, Twips need) {
    // The need is met from the left: 500 over columns of 300 and 400 reserves 300 in the first and
    // 200 in the second. The caller has made sure that the columns suffice.
    for (Column& column : columns) {
        if (column.width >= need) {
            column.least_width = std::max(column.least_width, need);
            return;
        }
        column.least_width = column.width;
        need -= column.width;
    }
}

class ColumnWidener {
public:
    ColumnWidener(const std::vector<Twips>& boundaries, Twips least_width, Twips available_width, bool may_grow)
        : may_grow_(may_grow) {
        for (size_t i = 1; i < boundaries.size(); ++i) {
            const Twips width = boundaries[i] - boundaries[i - 1];
            columns_.push_back({width, width, least_width});
        }
        const Twips table_width = boundaries.back() - boundaries.front();
        // A table without any width keeps 0 here, so its shapes get nothing from the available
        // width.
        if (table_width > 0) unused_width_ = std::max(available_width - table_width, Twips{0});
    }

    void FitRow(const RXmlPrevGridRecord& row) {
        size_t column = row.grid_before;
        for (const GridCell& cell : row.cells) {
            if (cell.shape_extent > 0) {
                FitShape(std::span(columns_).subspan(column, cell.span), cell.shape_extent, GetMargins(row));
            }
            column += cell.span;
        }
    }

    // The first boundary stays where it is, and the others shift with the columns before them.
    void UpdateBoundaries(std::vector<Twips>& boundaries) const {
        for (size_t i = 0; i < columns_.size(); ++i) boundaries[i + 1] = boundaries[i] + columns_[i].width;
    }

private:
    void FitShape(std::span<Column> cell, Twips shape_width, Twips margins) {
        // A shape of 1000 with margins of 216 over columns of 500 and 400 lacks 316.
        Twips lack = shape_width + margins;
        for (const Column& column : cell) lack -= column.width;
        if (lack <= 0) {
            // The columns stay free, but give later shapes only what lies above this need.
            Reserve(cell, shape_width + margins);
            return;
        }

        Column& first = cell.front();
        if (first.use == ColumnUse::Free) first.use = ColumnUse::StartsShapeCell;
        first.shape_width = std::max(first.shape_width, shape_width);
        for (Column& column : cell.subspan(1)) column.use = ColumnUse::ContinuesShapeCell;
        Widen(first, lack);
    }

    void Widen(Column& column, Twips lack) {
        const Twips unused = std::min(lack, unused_width_);
        unused_width_ -= unused;
        column.width += unused;
        lack -= unused;
        if (lack == 0) return;

        const Twips taken = TakeFromFreeColumns(lack);
        // A table that may grow gets the full lack even if the free columns gave less, and grows
        // by the rest.
        column.width += may_grow_ ? lack : taken;
        if (!may_grow_ && taken < lack) ShareAmongShapes();
    }

    // Gives what was taken, which is negative when the columns were narrower than their margins.
    Twips TakeFromFreeColumns(Twips lack) {
        const auto room_in = [](const Column* column) { return column->width - column->least_width; };
        std::vector<Column*> free;
        Twips room = 0;
        for (Column& column : columns_) {
            if (column.use == ColumnUse::Free) room += room_in(free.emplace_back(&column));
        }
        // All the room goes, even when it is negative: columns narrower than their least width are
        // then brought up to it, at the cost of the shape's column.
        if (lack >= room) {
            for (Column* column : free) column->width = column->least_width;
            return room;
        }
        // Columns with 300 and 100 to spare give 150 and 50 for a lack of 200.
        const std::vector<Twips> shares = ShareInProportion(lack, free, room_in);
        for (size_t i = 0; i < free.size(); ++i) free[i]->width -= shares[i];
        return lack;
    }

    void ShareAmongShapes() {
        std::vector<ColumnGroup> groups;
        Twips total = 0;
        for (Column& column : columns_) {
            if (column.use == ColumnUse::Free) continue;
            // Cells that overlap across rows fall into one group when the later start has been
            // marked as a continuation.
            if (groups.empty() || column.use == ColumnUse::StartsShapeCell) groups.emplace_back();
            groups.back().columns.push_back(&column);
            groups.back().shape_width = std::max(groups.back().shape_width, column.shape_width);
            total += column.width;
        }

        // The total stays the same: shapes of 1000 and 3000 in columns of 2000 altogether get 500
        // and 1500.
        const std::vector<Twips> shares = ShareInProportion(total, groups, &ColumnGroup::shape_width);
        for (size_t i = 0; i < groups.size(); ++i) {
            // The original widths keep the proportions within a cell, which widening its first
            // column has upset.
            const std::vector<Twips> widths = ShareInProportion(shares[i], groups[i].columns, &Column::original_width);
            for (size_t j = 0; j < widths.size(); ++j) groups[i].columns[j]->width = widths[j];
        }
    }

    std::vector<Column> columns_;
    Twips unused_width_ = 0;
    const bool may_grow_;
};

}  // namespace

void WidenColumnsForShapes(std::vector<Twips>& boundaries, const GridRecords& rows, Twips available_width,
                           bool may_grow) {
    // The first row's margins serve as the least width of all columns, so there must be a row.
    ColumnWidener widener(boundaries, GetMargins(rows.front()), available_width, may_grow);
    for (const RXmlPrevGridRecord& row : rows) widener.FitRow(row);
    widener.UpdateBoundaries(boundaries);
}

}  // namespace wordml
