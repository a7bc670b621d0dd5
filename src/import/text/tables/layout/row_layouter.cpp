/*
 * Turns one row's record into the running positions of its cell boundaries. LayOut works out how
 * wide the table should be, then takes the cell widths from the grid if AcceptsGrid agrees, or
 * else from the cells' own preferences, which are corrected where they do not suit the table. The
 * widths are finally summed up from the first boundary. The extended grid, the choice of the grid
 * and the available width outlast a row, so the order of the calls affects the result.
 */
#include "import/text/tables/layout/row_layouter.h"

#include <numeric>

#include "import/text/tables/layout/width_sharing.h"
#include "model/table_props.h"

namespace wordml {
namespace {

// The insets, wide enough to compute with.
struct Insets {
    // Half of an odd border is rounded up: 5 gives 3.
    explicit Insets(const TableInsets& insets)
        : indent(insets.indent),
          left(insets.left_margin),
          right(insets.right_margin),
          spacing(insets.cell_spacing),
          border(insets.left_border),
          half_border(RoundTwips(insets.left_border * 0.5)) {}

    Twips indent;
    Twips left;
    Twips right;
    Twips spacing;
    Twips border;
    Twips half_border;
};

Twips Sum(const std::vector<Twips>& widths) {
    return std::accumulate(widths.begin(), widths.end(), Twips{0});
}

struct Overhang {
    Twips left;
    Twips right;
};

// How far a row that is too wide by `excess` would reach into the page's margins.
Overhang ComputeOverhang(const Insets& insets, Twips excess) {
    // The right side gets the odd unit, so that both still add up to the excess: 7 becomes 3 and
    // 4.
    Overhang overhang{excess / 2, excess - excess / 2};
    // With a margin on one side only, the other side reaches out by half its border and the
    // margin's side takes the rest.
    if (insets.left == 0 && insets.right != 0) overhang = {insets.half_border, excess - insets.half_border};
    if (insets.left != 0 && insets.right == 0) overhang = {excess - insets.half_border, insets.half_border};
    if (overhang.left <= insets.half_border) overhang.left = 0;
    if (overhang.right <= insets.half_border) overhang.right = 0;
    return overhang;
}

// A row may reach into the page's margins by its own cell margins. Negative when it has to shrink.
Twips ComputeSlack(const Insets& insets, Twips excess, Twips row_width, Twips cell_count) {
    const Overhang overhang = ComputeOverhang(insets, excess);
    const bool left_lacks = insets.left < overhang.left;
    const bool right_lacks = insets.right < overhang.right;
    const auto edge = [&](Twips margin, Twips with_margin) { return margin > 0 ? with_margin : insets.half_border; };

    Twips slack = 0;
    // Each lacking side counts below zero. With margins of 108, an excess of 300 and no spacing or
    // indent, both sides overhang by 150, which gives -42 twice, so the row has to lose 84.
    if (left_lacks) slack += edge(insets.left, insets.left) - overhang.left;
    if (right_lacks) slack += edge(insets.right, insets.right) - overhang.right;
    // Room left over on one side makes up for the other: margins of 100 and 200 with an excess of
    // 300 give -50 + 50 = 0.
    if (left_lacks && !right_lacks) slack += insets.right - overhang.right;
    if (right_lacks && !left_lacks) slack += insets.left - overhang.left;
    if (insets.spacing > 0 && (left_lacks || right_lacks)) {
        slack += edge(insets.left, insets.border) + edge(insets.right, insets.border);
    }
    if (insets.indent == 0) return slack;

    if (insets.spacing > 0 && !left_lacks && !right_lacks) slack += 2 * insets.border;
    slack -= insets.indent;
    const Twips least_width = (insets.left + insets.right) * cell_count;
    // Shrinking stops where the cells would be left with nothing but their margins. A row of 1000
    // with four cells and margins of 108 on both sides needs 864, so it loses at most 136. The
    // result can be positive, which Adjust cuts to 0.
    return slack < 0 ? std::max(slack, least_width - row_width) : slack;
}

}  // namespace

// The working state of one LayOut call. It refers to the record, which must outlive it.
struct RowLayouter::Row {
    const RXmlPrevGridRecord& record;
    Twips table_width;
    Twips grid_width;  // from the row's first column to the end of the grid
    Twips preferred_width;

    std::vector<Twips> widths;
    // Summed in TakePreferredWidths, before spacing is added; what WidenUnsizedCells adds is not
    // in it.
    Twips width_without_spacing = 0;
};

// The edges start with a 0, so columns of 100 and 200 give 0, 100, 300. The table is kept by
// reference and must outlive the layouter.
RowLayouter::RowLayouter(const TableLayoutInput& table) : table_(table), available_width_(table.available_width) {
    for (const int32_t column : table.grid) grid_edges_.push_back(grid_edges_.back() + column);
}

std::vector<Twips> RowLayouter::LayOut(const RXmlPrevGridRecord& record) {
    // Has to come before the Row is built, whose grid width is measured on the extended grid.
    ExtendGrid(record.GetColumnCount());
    Row row{record, ComputeTableWidth(record), SumOfColumns(record.grid_before, GetGridSize()),
            SumOfWidths(record.cells)};
    if (AcceptsGrid(row)) {
        grid_used_ = true;
        TakeGridWidths(row);
    } else {
        TakePreferredWidths(row);
        // With a grid, unsized cells have already taken the width of their columns.
        if (table_.grid.empty()) WidenUnsizedCells(row);
        if (!AcceptsPreferredWidths(row)) Adjust(row);
    }

    std::vector<Twips> boundaries{ComputeFirstBoundary(record)};
    for (const Twips width : row.widths) boundaries.push_back(boundaries.back() + width);
    return boundaries;
}

Twips RowLayouter::ComputeTableWidth(const RXmlPrevGridRecord& row) const {
    const Insets insets(row.insets);
    const auto [value, type] = table_.width;
    const Twips with_margins = available_width_ + 2 * insets.spacing + insets.left + insets.right;

    Twips width = value;
    // A percentage below 1 counts as no width, and the table then fills the room it has, less its
    // indent.
    if (type == WidthType::Auto || (type == WidthType::Percent && value < 1)) {
        width = (table_.nested ? available_width_ - insets.border : with_margins) - insets.indent;
    } else if (type == WidthType::Percent) {
        const bool counts_border =
            value >= kFullWidthPercent && row.cell_width_type == WidthType::Percent && insets.left != insets.right;
        width = ScaleTwips(with_margins + (counts_border ? insets.half_border : 0), value, kFullWidthPercent);
    } else if (table_.nested && table_.enclosing_width_type != WidthType::Auto) {
        width = std::min(width, available_width_);
    }
    // An indent larger than the room would give a negative width; the table then has none.
    return std::max(Saturate(width), 0);
}

// An outermost table lines up its text with the text around it, and a nested one its edge. The width before a row is
// that of the columns before it, and there is none without them.
Twips RowLayouter::ComputeFirstBoundary(const RXmlPrevGridRecord& row) const {
    const Insets insets(row.insets);
    const Twips before = row.grid_before > 0 ? row.width_before : 0;
    if (table_.nested || table_.has_left_extent) return before + insets.half_border;
    // The first cell's text lies inside the border, the spacing and the margin, so the edge moves
    // out by all three: 10, 20 and 108 give -138.
    if (insets.spacing > 0) return before - (insets.border + insets.left + insets.spacing);
    return before - (insets.left > 0 ? insets.left : insets.half_border);
}

// Repeats the last column for a row that needs more: a grid of 100 and 200 gets the edges 0, 100,
// 300, 500, 700 for four columns. The added columns stay for later rows.
void RowLayouter::ExtendGrid(size_t columns) {
    if (table_.grid.empty()) return;
    while (GetGridSize() < columns) grid_edges_.push_back(grid_edges_.back() + table_.grid.back());
}

Twips RowLayouter::SumOfColumns(size_t first, size_t count) const {
    // Both ends are cut to the grid, so columns beyond it add nothing, and a count that is too
    // large means up to the end.
    return grid_edges_[std::min(first + count, GetGridSize())] - grid_edges_[std::min(first, GetGridSize())];
}

bool RowLayouter::AcceptsGrid(const Row& row) const {
    if (table_.grid.empty()) return false;

    const WidthType cell_type = row.record.cell_width_type;
    const bool all_widths_agree = row.grid_width == row.preferred_width && row.grid_width == row.table_width;
    if (all_widths_agree && table_.fixed_layout && table_.width.type == WidthType::Twips &&
        cell_type == WidthType::Twips) {
        // When all widths agree they cannot decide, so the grid is taken only if the row fills all
        // its columns. This comes before the test of grid_used_ and is not overruled by it.
        return row.record.GetColumnCount() + row.record.grid_after == GetGridSize();
    }
    if (grid_used_ || row.preferred_width < 1 || row.grid_width == row.table_width) return true;
    // From here on the table's width is automatic, and the grid must be justified by the layout or
    // the type of the cell widths.
    if (!table_.IsAutoWidth()) return false;

    const bool outgrows_table = row.grid_width >= row.table_width + 2 * Twips{row.record.insets.left_border};
    const bool fits_between = row.preferred_width <= row.grid_width && row.grid_width <= row.table_width;
    return (outgrows_table && table_.fixed_layout && !table_.dont_grow_autofit) || cell_type == WidthType::Percent ||
           (cell_type == WidthType::Twips && fits_between);
}

void RowLayouter::TakeGridWidths(Row& row) const {
    const bool shrinks = row.grid_width > row.table_width &&
                         (table_.IsAutoWidth() || (row.preferred_width < 1 && table_.dont_grow_autofit));
    size_t column = row.record.grid_before;
    for (const GridCell& cell : row.record.cells) {
        const Twips width = SumOfColumns(column, cell.span);
        // Shrinking implies a grid wider than a table width that is never negative, so the divisor
        // is not 0. Cells are rounded one by one, and their sum may miss the table's width
        // slightly.
        row.widths.push_back(shrinks ? ScaleTwips(width, row.table_width, row.grid_width) : width);
        column += cell.span;
    }
}

void RowLayouter::TakePreferredWidths(Row& row) const {
    const std::vector<GridCell>& cells = row.record.cells;
    Twips percent_left = kFullWidthPercent;
    size_t column = row.record.grid_before;
    for (const GridCell& cell : cells) {
        Twips width = cell.width;
        // Set when the width has its spacing in it already, so that no share is added below.
        bool scaled = false;
        if (row.record.cell_width_type == WidthType::Percent) {
            // Percentages beyond the full width are cut off: after a cell of 60%, another of 60%
            // gets 40%.
            const Twips percent = std::min(width, percent_left);
            percent_left -= percent;
            width = ScaleTwips(row.table_width, percent, kFullWidthPercent);
            scaled = percent > 0;
        } else if (width > 0 && !table_.IsAutoWidth() && row.table_width < row.preferred_width) {
            // Cells too wide for a table of given width shrink in proportion: in a table of 3000
            // whose cells want 4000, a cell of 1000 gets 750.
            width = ScaleTwips(row.table_width, width, row.preferred_width);
            scaled = true;
        }
        if (width <= 0) {
            // The grid's columns hold the spacing already, as the saved grid does.
            width = SumOfColumns(column, cell.span);
            scaled = width > 0;
            if (row.table_width != 0 && row.grid_width > row.table_width) {
                width = ScaleTwips(row.table_width, width, row.grid_width);
            }
        }
        row.width_without_spacing += width;
        // The number of widths stored so far is this cell's index, so the share must be computed
        // before the width is pushed.
        if (!scaled) width += GetSpacingShare(row.record.insets.cell_spacing, row.widths.size(), cells.size());
        row.widths.push_back(width);
        column += cell.span;
    }
}

// Cells that neither they nor a grid give a width share what the others leave. A row that has no width at all keeps
// none, or is fitted to the table as a whole.
void RowLayouter::WidenUnsizedCells(Row& row) const {
    const Twips width = Sum(row.widths);
    if (width == 0 || (row.preferred_width == 0 && !table_.IsAutoWidth())) return;

    Twips rest = std::max(row.table_width - width, Twips{0});
    Twips unsized = std::ranges::count(row.record.cells, 0, &GridCell::width);
    for (size_t i = 0; i < row.widths.size(); ++i) {
        if (row.record.cells[i].width != 0) continue;
        // Dividing what is left by the cells still to come loses nothing to rounding: 100 for
        // three cells gives 33, 33 and 34.
        const Twips share = rest / unsized--;
        row.widths[i] += share;
        rest -= share;
    }
}

bool RowLayouter::AcceptsPreferredWidths(const Row& row) const {
    const Twips width = Sum(row.widths);
    const bool fills_fixed_table =
        row.record.cell_width_type == WidthType::Auto && table_.fixed_layout && table_.width.type == WidthType::Twips;
    const bool only_table_has_width = width == 0 && table_.grid.empty() && row.table_width > 0;
    // Refusing makes Adjust spread the table's width over the cells. Otherwise the row passes
    // below with no width, because without a grid its grid width is 0 too.
    if (only_table_has_width && (table_.width_is_stated || fills_fixed_table)) return false;
    return width == row.table_width || (width < row.table_width && width == row.grid_width);
}

// The row is not as wide as the table.
void RowLayouter::Adjust(Row& row) {
    if (!table_.IsAutoWidth() && row.width_without_spacing != row.table_width) {
        // The difference may be negative, and the cells then shrink.
        Add(row, row.table_width - Sum(row.widths));
        return;
    }

    const Insets insets(row.record.insets);
    const Twips excess = row.width_without_spacing - available_width_;
    const bool all_cells_sized = std::ranges::all_of(row.record.cells, [](GridCell cell) { return cell.width > 0; });
    if (!table_.fixed_layout && all_cells_sized && excess > 0) {
        // Slack above 0 is ignored, since this step may only narrow the row. The difference below
        // is measured after it.
        Add(row, std::min(ComputeSlack(insets, excess, Sum(row.widths), std::ssize(row.widths)), Twips{0}));
        const Twips difference = Sum(row.widths) - row.table_width;
        const Twips borders = table_.nested ? 0 : 2 * insets.border;
        Take(row, table_.IsAutoWidth() ? std::max(difference - borders, Twips{0}) : difference);
    } else if (table_.nested && table_.IsAutoWidth()) {
        // Later rows compute their table width from this value, and GetAvailableWidth returns it
        // to the caller.
        available_width_ = row.table_width;
        Take(row, std::max(Sum(row.widths) - row.table_width, Twips{0}));
    }
}

void RowLayouter::Add(Row& row, Twips difference) const {
    const auto shares = ShareOut(Saturate(difference), row.record.cells, Sharing::Adding, table_.width.type);
    for (size_t i = 0; i < shares.size(); ++i) row.widths[i] += shares[i];
}

void RowLayouter::Take(Row& row, Twips difference) const {
    const auto shares = ShareOut(Saturate(difference), row.record.cells, Sharing::Taking, table_.width.type);
    for (size_t i = 0; i < shares.size(); ++i) {
        // A cell no wider than its share keeps its width instead of falling to 0 or below, so the
        // row can stay wider than asked.
        if (row.widths[i] > shares[i]) row.widths[i] -= shares[i];
    }
}

}  // namespace wordml
