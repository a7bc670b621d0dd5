/*
 * Finds out whether a range is a run of whole cells in one table row, and which columns it covers.
 * ComputeColumns gets the cell edges of the row around the range and looks for both ends of the
 * range among them. RowScanner collects those edges by walking over the paragraphs of the story,
 * whose table depth and end marks are all it needs to know. It moves one shared iterator, so each
 * helper sets the position it reads from.
 */
#include "export/content/peripherals/column_range.h"

#include <algorithm>
#include <vector>

#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "model/para_props.h"

namespace wordml {
namespace {

// A paragraph's place in the tables around it.
struct Paragraph {
    Range range;
    TableMark mark = TableMark::None;
    int32_t depth = 0;

    bool EndsCellOrRow() const { return mark == TableMark::CellEnd || mark == TableMark::RowEnd; }
};

struct RowBounds {
    std::vector<Cp> cells;  // the start of each cell, then that of the row's end mark, then the row's end
    Cp own_paragraph = 0;   // the first of the row's paragraphs that lies in none of its nested tables

    // Needs at least one edge, so callers test for an empty list first.
    Range Row() const { return Range::Between(cells.front(), cells.back()); }
};

bool RangeContains(Range outer, Range inner) {
    return outer.start <= inner.start && inner.End() <= outer.End();
}

class RowScanner {
public:
    explicit RowScanner(IRReadIterator& story) : story_(story) {}

    // The innermost row that holds the range, or none. Most ranges are seen at once to be no run of cells, which saves
    // walking through a long cell once for each range in it.
    RowBounds CollectCellBounds(Range range) {
        if (range.IsEmpty() || !StartsCell(range.start) || !EndsCell(range.End())) return {};
        // Tries the innermost table first, then those around it. A range over a whole outer cell
        // that begins with a nested table starts at depth 2, but only the row at level 1 is large
        // enough to hold it.
        for (int32_t level = ReadAt(range.start).depth; level >= 1; --level) {
            RowBounds bounds = CollectRowBounds(range.start, level);
            if (!bounds.cells.empty() && RangeContains(bounds.Row(), range)) return bounds;
        }
        return {};
    }

private:
    Paragraph Read() {
        const BagPtr props = story_.GetProperties(Unit::Paragraph);
        return {story_.GetRange(Unit::Paragraph), PropBagGetValue(props, ParaProp_TableMark),
                PropBagGetValue(props, ParaProp_TableNesting).depth};
    }

    Paragraph ReadAt(Cp position) {
        story_.MoveTo(position);
        return Read();
    }

    bool StartsCell(Cp position) {
        const Paragraph first = ReadAt(position);
        if (first.depth == 0 || first.range.start != position) return false;
        if (!story_.Prev(Unit::Paragraph)) return true;
        const Paragraph before = Read();
        // A cell starts behind the end of another cell or row, or where the depth rises into a new
        // table. This is just a first test: a paragraph that follows a nested table passes too,
        // and is turned down later because its start is no cell edge of the row.
        return before.EndsCellOrRow() || before.depth < first.depth;
    }

    bool EndsCell(Cp position) {
        // The caller has ruled out an empty range, so the character before its end belongs to the
        // range.
        const Paragraph last = ReadAt(position - 1);
        return last.EndsCellOrRow() && last.range.End() == position;
    }

    Cp FindRowStart(Cp position, int32_t level) {
        Cp start = ReadAt(position).range.start;
        while (story_.Prev(Unit::Paragraph)) {
            const Paragraph before = Read();
            // Stops at text outside the table or at the end of the row before. Row ends of nested
            // tables are deeper than the level and are walked over.
            if (before.depth < level || (before.depth == level && before.mark == TableMark::RowEnd)) break;
            start = before.range.start;
        }
        return start;
    }

    // Empty for a row that has no end.
    RowBounds CollectRowBounds(Cp position, int32_t level) {
        RowBounds bounds{.cells = {FindRowStart(position, level)}};
        std::optional<Cp> own_paragraph;
        story_.MoveTo(bounds.cells.front());
        do {
            const Paragraph paragraph = Read();
            if (paragraph.depth < level) break;
            // In this kind of loop, continue still runs the condition, so the iterator moves on
            // past nested paragraphs.
            if (paragraph.depth > level) continue;
            if (!own_paragraph) own_paragraph = paragraph.range.start;
            if (!paragraph.EndsCellOrRow()) continue;
            bounds.cells.push_back(paragraph.range.End());
            if (paragraph.mark == TableMark::RowEnd) {
                // The value is set by now, since the row's end mark is itself a paragraph of this
                // level.
                bounds.own_paragraph = *own_paragraph;
                return bounds;
            }
        } while (story_.Next(Unit::Paragraph));
        return {};
    }

    IRReadIterator& story_;
};

RowBounds CollectCellBounds(IRDocument& document, Range range) {
    const IRStoryTable& stories = Require<IRTextStructure>(document).GetStoryTable();
    const auto story = stories.GetStoryAt(range.start);
    if (!story) return {};
    // The iterator is made for the range of one story, the one that holds the start of the range.
    const auto paragraphs = Require<IRReadIteratorFactory>(document).CreateReadIterator(stories.GetStoryRange(*story));
    return paragraphs ? RowScanner(*paragraphs).CollectCellBounds(range) : RowBounds();
}

}  // namespace

std::optional<ColumnRange> ComputeColumns(IRDocument& document, Range range) {
    const RowBounds bounds = CollectCellBounds(document, range);
    const std::vector<Cp>& cells = bounds.cells;
    const auto first = std::ranges::find(cells, range.start);
    const auto end = std::ranges::find(cells, range.End());
    // Empty bounds end here too, as nothing is found in them; Row() below could not be called on
    // them.
    if (first == cells.end() || end == cells.end()) return std::nullopt;

    const Range row = bounds.Row();
    if (row == range) return std::nullopt;
    // A row with edges 10, 15, 20, 21 has two cells and an end mark. The range from 15 to 20
    // matches edges 1 and 2, so first and last are both 1; the end edge is one past the last cell,
    // hence the minus 1.
    return ColumnRange{Range::Between(bounds.own_paragraph, row.End()), static_cast<int32_t>(first - cells.begin()),
                       static_cast<int32_t>(end - cells.begin()) - 1};
}

}  // namespace wordml
