#include "export/content/tables/table_scan.h"

#include "export/core/props/detach_bag.h"
#include "model/span_props.h"
#include "model/table_props.h"

namespace wordml {
namespace {

// The properties that would be written although they hold their default. A row's present ones that only cancel what
// its change held are not: reading takes the present row apart from the former one.
constexpr PropId kCancellableProps[] = {TblProp_Jc, TblProp_RowHeight, TblProp_WidthBefore, TblProp_WidthAfter};

BagPtr ReadRowMark(IRReadIterator& iterator) {
    BagPtr run = iterator.GetProperties(Unit::Run, Resolve::Inherited);
    return PropBagHas(run, SpanProp_RevisionMarks) ? run : nullptr;
}

bool RowsDiffer(const RXmlTableRow& a, const RXmlTableRow& b) {
    return !HaveSameStyleAndPosition(a.ResolveProps(), b.ResolveProps());
}

// Walks the paragraphs once with a level for each depth of the tables that are open around the present one. A level
// collects the complete rows at its depth; a paragraph deeper down is a nested table of its cell, which the next level
// reads. A row that does not end before its stretch of text does is no row, and what it holds is plain text.
class TableScanner {
public:
    TableScanner(IRReadIterator& iterator, int32_t depth) : iterator_(iterator), depth_(depth) {}

    RXmlTableBlock Scan();

private:
    struct Level {
        RXmlTableBlock found;
        std::optional<RXmlTableRow> row;  // being collected
        RXmlTableCell cell;               // of that row
        size_t cell_count = 0;            // of the row before, which the next most often has too
    };

    void Take(const BagPtr& paragraph, Range range, bool at_own_depth);
    void OpenLevel(Cp start);
    void CloseLevel(Cp end);
    static void BeginRow(Level& level, Cp start);
    static void AddParagraph(RXmlTableCell& cell, Range range);

    IRReadIterator& iterator_;
    int32_t depth_;
    std::vector<Level> levels_;  // the first at depth_, each further one a step deeper
};

RXmlTableBlock TableScanner::Scan() {
    const Range bounds = iterator_.GetBounds();
    levels_.push_back({{{}, {bounds.start, 0}}});
    Cp end = bounds.start;
    for (; !iterator_.IsAtEnd(Unit::Paragraph); iterator_.Next(Unit::Paragraph)) {
        const BagPtr paragraph = iterator_.GetProperties(Unit::Paragraph);
        const TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
        if (!nesting.IsInTable()) break;

        const Range range = iterator_.GetRange(Unit::Paragraph, Clip::ToLimits);
        const auto level = static_cast<size_t>(std::max(nesting.depth - depth_, 0));
        while (levels_.size() > level + 1) CloseLevel(end);
        while (levels_.size() < level + 1) OpenLevel(range.start);
        Take(paragraph, range, nesting.depth == depth_ + static_cast<int32_t>(level));
        end = range.End();
    }
    while (levels_.size() > 1) CloseLevel(end);
    RXmlTableBlock& found = levels_.front().found;
    found.rest = Range::Between(found.rest.start, bounds.End());
    return std::move(found);
}

void TableScanner::Take(const BagPtr& paragraph, Range range, bool at_own_depth) {
    Level& level = levels_.back();
    if (!level.row) BeginRow(level, range.start);
    RXmlTableRow& row = *level.row;
    RXmlTableCell& cell = level.cell;
    const TableMark mark = at_own_depth ? PropBagGetValue(paragraph, ParaProp_TableMark) : TableMark::None;
    if (mark == TableMark::RowEnd) {
        if (!cell.range.IsEmpty()) row.cells.push_back(std::move(cell));
        row.range = Range::Between(row.range.start, range.End());
        row.props = paragraph;
        row.mark_props = ReadRowMark(iterator_);
        std::vector<RXmlTableRowGroup>& tables = level.found.tables;
        if (tables.empty() || RowsDiffer(tables.back().back(), row)) tables.emplace_back();
        level.cell_count = row.cells.size();
        tables.back().push_back(std::move(row));
        level.row.reset();
        level.found.rest.start = range.End();
        return;
    }
    cell.range = Range::Between(cell.range.start, range.End());
    AddParagraph(cell, range);
    if (mark == TableMark::CellEnd) row.cells.push_back(std::exchange(cell, {{range.End(), 0}}));
}

// The paragraph at `start` is the first of a table nested in the cell of the deepest level.
void TableScanner::OpenLevel(Cp start) {
    Level& parent = levels_.back();
    if (!parent.row) BeginRow(parent, start);
    RXmlTableCell& cell = parent.cell;
    if (cell.pieces.empty() && !cell.range.IsEmpty()) cell.pieces.push_back({cell.range});
    cell.pieces.push_back({{start, 0}});
    levels_.push_back({{{}, {start, 0}}});
}

// The tables of the deepest level end at `end`.
void TableScanner::CloseLevel(Cp end) {
    RXmlTableBlock found = std::move(levels_.back().found);
    levels_.pop_back();
    found.rest = Range::Between(found.rest.start, end);

    RXmlTableCell& cell = levels_.back().cell;
    cell.range = Range::Between(cell.range.start, end);
    RXmlCellPiece& piece = cell.pieces.back();
    piece.range = Range::Between(piece.range.start, end);
    piece.tables = std::make_unique<const RXmlTableBlock>(std::move(found));
}

void TableScanner::BeginRow(Level& level, Cp start) {
    level.row.emplace().range = {start, 0};
    level.row->cells.reserve(level.cell_count);
    level.cell = {{start, 0}};
}

// A cell without a nested table is not cut into pieces.
void TableScanner::AddParagraph(RXmlTableCell& cell, Range range) {
    if (cell.pieces.empty()) return;
    if (cell.pieces.back().tables) cell.pieces.push_back({{range.start, 0}});
    RXmlCellPiece& piece = cell.pieces.back();
    piece.range = Range::Between(piece.range.start, range.End());
}

}  // namespace

BagPtr RXmlTableRow::ResolveProps() const {
    BagPtr resolved = props;
    const BagPtr former = PropBagGetSubBag(props);
    if (!former) return resolved;

    DetachPropertyBag(resolved);
    for (const PropId id : kCancellableProps) {
        if (PropBagHas(former, id) && PropBagGetValue(resolved, id).IsZero()) PropBagRemove(resolved, id);
    }
    PropBagSetSubBag(resolved, former);
    return resolved;
}

BagPtr RXmlTableRow::GetCellProps(size_t cell) const {
    const RCellProps* list = PropBagFind(props, TblProp_CellBags);
    return list ? list->GetCellProps(cell) : GetFormerCellProps(cell);
}

BagPtr RXmlTableRow::GetFormerCellProps(size_t cell) const {
    return FindCellProps(PropBagGetSubBag(props), cell);
}

RXmlTableBlock RXmlTableScan(IRReadIterator& iterator, int32_t depth) {
    return TableScanner(iterator, depth).Scan();
}

}  // namespace wordml
