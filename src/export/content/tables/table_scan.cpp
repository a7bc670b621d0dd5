#include "export/content/tables/table_scan.h"

#include "export/core/props/detach_bag.h"
#include "model/span_props.h"
#include "model/table_props.h"

namespace wordml {
namespace {

// The properties that would be written although they hold their default.
constexpr PropId kCancellableProps[] = {TblProp_Jc, TblProp_RowHeight};

BagPtr ReadRowMark(IRReadIterator& iterator) {
    BagPtr run = iterator.GetProperties(Unit::Run, Resolve::Inherited);
    return PropBagHas(run, SpanProp_RevisionMarks) ? run : nullptr;
}

// From the iterator's paragraph to the next mark that ends a row at that depth, on which the iterator stays.
std::optional<RXmlTableRow> CollectRow(IRReadIterator& iterator, int32_t depth) {
    const Cp start = iterator.GetRange(Unit::Paragraph, Clip::ToLimits).start;
    std::vector<RXmlTableCell> cells;
    RXmlTableCell cell{{start, 0}};
    do {
        BagPtr paragraph = iterator.GetProperties(Unit::Paragraph);
        const TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
        if (!nesting.IsInTable()) break;

        const Cp end = iterator.GetRange(Unit::Paragraph, Clip::ToLimits).End();
        const TableMark mark =
            nesting.depth == depth ? PropBagGetValue(paragraph, ParaProp_TableMark) : TableMark::None;
        if (mark == TableMark::RowEnd) {
            if (!cell.range.IsEmpty()) cells.push_back(cell);
            return RXmlTableRow{Range::Between(start, end), std::move(paragraph), ReadRowMark(iterator),
                                std::move(cells)};
        }
        cell.range = Range::Between(cell.range.start, end);
        cell.has_nested_table |= nesting.depth > depth;
        if (mark == TableMark::CellEnd) cells.push_back(std::exchange(cell, {{end, 0}}));
    } while (iterator.Next(Unit::Paragraph));
    return std::nullopt;
}

bool RowsDiffer(const RXmlTableRow& a, const RXmlTableRow& b) {
    return !HaveSameStyleAndPosition(a.ResolveProps(), b.ResolveProps());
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

std::vector<RXmlTableRowGroup> RXmlTableScan(IRReadIterator& iterator, int32_t depth) {
    std::vector<RXmlTableRowGroup> groups;
    for (; !iterator.IsAtEnd(Unit::Paragraph); iterator.Next(Unit::Paragraph)) {
        std::optional<RXmlTableRow> row = CollectRow(iterator, depth);
        if (!row) break;
        if (groups.empty() || RowsDiffer(groups.back().back(), *row)) groups.emplace_back();
        groups.back().push_back(std::move(*row));
    }
    return groups;
}

std::vector<RXmlCellPiece> SplitCellContent(IRReadIterator& iterator, int32_t depth) {
    std::vector<RXmlCellPiece> pieces;
    for (; !iterator.IsAtEnd(Unit::Paragraph); iterator.Next(Unit::Paragraph)) {
        const Range range = iterator.GetRange(Unit::Paragraph, Clip::ToLimits);
        const bool is_table =
            PropBagGetValue(iterator.GetProperties(Unit::Paragraph), ParaProp_TableNesting).depth > depth;
        if (pieces.empty() || pieces.back().is_table != is_table) pieces.push_back({{range.start, 0}, is_table});
        pieces.back().range.length += range.length;
    }
    return pieces;
}

}  // namespace wordml
