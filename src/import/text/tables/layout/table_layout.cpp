#include "import/text/tables/layout/table_layout.h"

#include <map>

#include "import/text/tables/layout/row_layouter.h"
#include "import/text/tables/layout/shape_widening.h"

namespace wordml {
namespace {

struct LaidOutRow {
    const RXmlPrevGridRecord* record;
    size_t column_count;
    std::vector<Twips> boundaries;

    bool HasNoWidth() const { return boundaries.front() == boundaries.back(); }
};

// By the number of the boundary in the grid.
using KnownPositions = std::map<size_t, Twips>;

// Calls `visit` with the grid's number for each of the row's cell boundaries.
template <class Visit>
void ForEachBoundary(const RXmlPrevGridRecord& row, Visit visit) {
    size_t column = row.grid_before;
    visit(column);
    for (const GridCell& cell : row.cells) visit(column += cell.span);
}

std::vector<LaidOutRow> LayOutRows(RowLayouter& layouter, const GridRecords& records) {
    std::vector<LaidOutRow> rows;
    size_t before_grid = 0;
    for (const RXmlPrevGridRecord& record : records) {
        rows.push_back({&record, record.GetColumnCount(), layouter.LayOut(record)});
        if (!layouter.IsGridUsed()) ++before_grid;
    }
    if (layouter.IsGridUsed() && layouter.GetGridWidth() != 0) {
        for (size_t i = 0; i < before_grid; ++i) rows[i].boundaries = layouter.LayOut(records[i]);
    }
    return rows;
}

// A position is refused when it is out of order with the known ones, of which the table's left edge does not count.
void Propose(KnownPositions& known, size_t column, Twips position) {
    const auto next = known.lower_bound(column);
    if (next != known.end() && (next->first == column || next->second < position)) return;
    if (next != known.begin() && std::prev(next)->first != 0 && std::prev(next)->second > position) return;
    known.emplace_hint(next, column, position);
}

// Those between two known positions are spread evenly, and those beyond them have no width.
std::vector<Twips> FillGaps(const KnownPositions& known, size_t count) {
    std::vector<Twips> positions(known.begin()->first, known.begin()->second);
    for (const auto& [column, position] : known) {
        if (positions.size() < column) {
            const Twips step = (position - positions.back()) / static_cast<Twips>(column - positions.size() + 1);
            while (positions.size() < column) positions.push_back(positions.back() + step);
        }
        positions.push_back(position);
    }
    positions.resize(count, known.rbegin()->second);
    return positions;
}

// The rows that cover the most columns have the first say. One without any width has none, or it would take the
// others' widths away.
std::vector<Twips> BuildColumnPositions(std::vector<LaidOutRow> rows) {
    std::ranges::stable_sort(rows, std::greater(), &LaidOutRow::column_count);
    const bool none_has_width = std::ranges::all_of(rows, &LaidOutRow::HasNoWidth);
    KnownPositions known;
    for (const LaidOutRow& row : rows) {
        if (row.HasNoWidth() && !none_has_width) continue;
        auto position = row.boundaries.begin();
        ForEachBoundary(*row.record, [&](size_t column) { Propose(known, column, Saturate(*position++)); });
    }
    return FillGaps(known, rows.front().column_count + 1);
}

}  // namespace

std::vector<RowPositions> LayOutTable(const TableLayoutInput& table, const GridRecords& rows) {
    if (rows.empty()) return {};

    RowLayouter layouter(table);
    std::vector<Twips> columns = BuildColumnPositions(LayOutRows(layouter, rows));
    if (!table.fixed_layout) {
        const bool may_grow = !table.dont_grow_autofit && !table.nested && !table.in_drawing;
        WidenColumnsForShapes(columns, rows, layouter.GetAvailableWidth(), may_grow);
    }

    std::vector<RowPositions> positions;
    for (const RXmlPrevGridRecord& row : rows) {
        CellBoundaries boundaries;
        ForEachBoundary(row, [&](size_t column) { boundaries.push_back(Saturate(columns[column])); });
        positions.push_back({row.row, std::move(boundaries)});
    }
    return positions;
}

}  // namespace wordml
