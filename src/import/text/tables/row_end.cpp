#include "import/text/tables/row_end.h"

#include "import/text/tables/table_prop_readers.h"
#include "model/para_props.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

// What a border takes in a table that is pasted into another, whose gaps do not grow with its lines.
int32_t GetPastedBorderWidth(const TableBorder& border) {
    constexpr int32_t kGap = 15;
    const int32_t width = border.width;
    switch (border.kind) {
        using enum BorderKind;
        case None: return 0;
        case ThinThickSmallGap:
        case ThickThinSmallGap: return width + 2 * kGap;
        case ThinThickThinSmallGap: return width + 4 * kGap;
        case ThinThickLargeGap:
        case ThickThinLargeGap:
        case Wave: return width + 3 * kGap;
        case ThinThickThinLargeGap: return (width + 2 * kGap) * 2;
        case DoubleWave: return width + 6 * kGap;
        case ThreeDEmboss:
        case ThreeDEngrave: return width + (width < 4 * kGap ? 2 : 4) * kGap;
        default: return border.DrawnBorderWidth();
    }
}

// Keeps the row inside the cell that it is pasted into.
void SetPastedIndent(BagPtr& row) {
    const CellSpacing* spacing = PropBagFind(row, TblProp_CellSpacing);
    const int32_t half_border = GetPastedBorderWidth(GetOuterLeftBorder(FindCellProps(row, 0), row)) / 2;
    const int32_t gap = spacing ? std::max<int32_t>(spacing->horizontal, 0) : 0;
    PropBagSet(row, TblProp_Ind, SaturatingAdd(PropBagGetValue(row, TblProp_CellMarginLeft), half_border + gap));
}

// A width in percent or left to the content stays as the file gave it, and so does the want of one.
void SetBoundaries(BagPtr& row, const PropValue& block) {
    const CellBoundaries* boundaries = TblProp_ColumnPositions.Unwrap(block);
    if (!boundaries) return;
    const auto stated = PropBagFind(row, TblProp_Width);
    if (stated && UnpackWidth(*stated).type == WidthType::Twips) {
        PropBagSet(row, TblProp_Width, PackWidth({SaturatingSub(boundaries->back(), boundaries->front())}));
    }
    PropBagSet(row, PropId(TblProp_ColumnPositions), block);
}

// A row whose alignment is not its table's keeps the table's too, for the table to be saved with. Where either has
// a change of its format, the alignments before it decide, and the row stands for its table as before.
// A row with a change of its own keeps its table's apart, for the table to be saved with.
void InheritFromTable(BagPtr& row, const BagPtr& table) {
    const RevisionMark* own_change = PropBagFind(row, ParaProp_Revision);
    const RevisionMark* table_change = PropBagGetSubBag(table) ? PropBagFind(table, ParaProp_Revision) : nullptr;
    if (own_change && (!table_change || *own_change != *table_change)) {
        PropBagSet(row, TblProp_TableRevision, table_change ? *table_change : RevisionMark());
    }
    const auto own_jc = PropBagFind(row, TblProp_Jc);
    const auto table_jc = PropBagFind(table, TblProp_Jc);
    const bool changed = PropBagGetSubBag(row) || PropBagGetSubBag(table);
    PropBagMergeMissing(table, row);
    PropBagSetSubBag(row, nullptr);
    if (const auto jc = PropBagFind(row, TblProp_Jc)) PropBagSet(row, TblProp_Jc, MirrorIfBidi(*jc, row));
    if (own_jc && table_jc && own_jc != table_jc && !changed) {
        PropBagSet(row, TblProp_TableJc, MirrorIfBidi(*table_jc, row));
    }
    const CellSpacing* spacing = PropBagFind(row, TblProp_CellSpacing);
    if (spacing && spacing->horizontal == 0) PropBagRemove(row, TblProp_CellSpacing);
}

// What a row's w:tblPrEx and w:trPr may say of its table's properties, besides the alignment.
constexpr PropId kTableExceptionProps[] = {TblProp_Borders,        TblProp_Shading,          TblProp_CellMarginTop,
                                           TblProp_CellMarginLeft, TblProp_CellMarginBottom, TblProp_CellMarginRight,
                                           TblProp_CellSpacing};

// The table is saved with the properties of its first row. One that says of them what its table does not keeps the
// table's apart, and so does its alignment, which the table may not state at all.
void KeepTableApart(BagPtr& row, const BagPtr& own, const BagPtr& table) {
    const auto differs = [&](PropId id) {
        return PropBagHas(own, id) &&
               (!PropBagHas(table, id) || !PropValueEquals(PropBagGetValue(own, id), PropBagGetValue(table, id)));
    };
    if (std::ranges::any_of(kTableExceptionProps, differs)) PropBagSet(row, TblProp_TableProps, table);
    if (differs(TblProp_Jc) && !PropBagHas(row, TblProp_TableJc)) {
        PropBagSet(row, TblProp_TableJc, MirrorIfBidi(Justification::Left, row));
    }
}

bool HasFormerProps(const BagPtr& cell) {
    return PropBagHas(cell, PropSubBag);
}

RefPtr<RCellProps> WithoutFormerProps(const RCellProps& list) {
    std::vector<BagPtr> cells = list.GetCells();
    for (BagPtr& cell : cells) PropBagSetSubBag(cell, nullptr);
    return MakeRef<RCellProps>(std::move(cells));
}

// How far the text of a row lies right of its first boundary, measured as the saved indent is.
int32_t MeasureTextInset(const BagPtr& row, bool nested) {
    const BagPtr first_cell = FindCellProps(row, 0);
    const TableBorder border = GetOuterLeftBorder(first_cell, row);
    if (nested) return -border.HalfDrawnWidth();
    const int32_t margin = std::max(
        PropBagFind(first_cell, CellProp_MarginLeft).value_or(PropBagGetValue(row, TblProp_CellMarginLeft)), 0);
    if (const CellSpacing* spacing = PropBagFind(row, TblProp_CellSpacing)) {
        return SaturatingAdd(SaturatingAdd(margin, spacing->horizontal), border.DrawnBorderWidth());
    }
    return margin > 0 ? margin : border.HalfDrawnWidth();
}

// A cell whose width is not in twips is as wide as the present boundaries make it.
int32_t GetLaidOutWidth(const BagPtr& cell, const CellBoundaries* present, size_t index) {
    const TableWidth width = UnpackWidth(PropBagGetValue(cell, CellProp_Width));
    if (width.type == WidthType::Twips) return width.value;
    return present && index + 1 < present->size() ? SaturatingSub((*present)[index + 1], (*present)[index]) : 0;
}

// The former boundaries lie where the former indent and insets put them, as the present ones lie by the present
// indent and insets. The former indent is the present one unless the table's change says otherwise, and the former
// boundaries keep no indent of their own. Those of a row pasted into a table count from the indent that it is given
// there, as the present ones do.
void CompleteFormerRow(BagPtr& former, const BagPtr& row, const RowEndInput& input, int32_t indent) {
    const BagPtr former_table = PropBagGetSubBag(input.table);
    const int32_t former_indent = PropBagFind(former_table, TblProp_Ind).value_or(indent);
    // As the present row takes what it does not say from the present table, the former one takes it from the former
    // table, which a change states whole, or else from the table as it stands.
    BagPtr table = former_table ? former_table : input.table;
    PropBagRemove(table, ParaProp_Revision);
    InheritFromTable(former, table);
    // Before the change too the row stood for its table: the table's alignment is not kept apart.
    PropBagRemove(former, TblProp_TableJc);
    if (!PropBagHas(former, TblProp_FixedLayout)) {
        PropBagSet(former, TblProp_FixedLayout, PropBagGetValue(row, TblProp_FixedLayout));
    }
    PropBagRemove(former, TblProp_Ind);

    std::vector<BagPtr> cells;
    for (const BagPtr& cell : input.cells->GetCells()) {
        cells.push_back(HasFormerProps(cell) ? PropBagGetSubBag(cell) : cell);
    }
    PropBagSet(former, TblProp_CellBags, MakeRef<RCellProps>(cells));

    const CellBoundaries* present = TblProp_ColumnPositions.Unwrap(input.boundaries);
    int32_t start = present ? present->front() : 0;
    if (!input.pasted_into_table) {
        const int32_t shift = MeasureTextInset(row, input.nested) - MeasureTextInset(former, input.nested);
        start = SaturatingAdd(start, SaturatingAdd(former_indent, shift));
    }
    CellBoundaries boundaries{start};
    for (size_t i = 0; i < cells.size(); ++i) {
        boundaries.push_back(SaturatingAdd(boundaries.back(), GetLaidOutWidth(cells[i], present, i)));
    }
    SetBoundaries(former, TblProp_ColumnPositions.Wrap(std::move(boundaries)));
    if (input.pasted_into_table) SetPastedIndent(former);
}

// The present properties are read as laid over the former ones, so what the change removed has to be said, and only
// that.
void CancelRemovedProps(BagPtr& row, const BagPtr& former) {
    for (const PropEntry& entry : PropBagEntries(former)) {
        if (!PropBagHas(row, entry.id)) PropBagSet(row, entry.id, GetTablePropSchema().GetDefault(entry.id));
    }
}

}  // namespace

BagPtr BuildRowEndProps(RowEndInput input) {
    BagPtr row = std::move(input.row);
    BagPtr former = PropBagGetSubBag(row);
    const BagPtr own = row;  // without what the table gives it
    InheritFromTable(row, input.table);
    // A change of the row or its table keeps the table's apart in its own way.
    if (input.first && input.table && !former && !PropBagGetSubBag(input.table)) KeepTableApart(row, own, input.table);
    const int32_t indent = PropBagGetValue(row, TblProp_Ind);
    const bool cells_changed = std::ranges::any_of(input.cells->GetCells(), HasFormerProps);
    // A change of the table alone is one of each of its rows too, or it would be lost.
    if (!former && (cells_changed || PropBagGetSubBag(input.table))) former = own;

    PropBagSet(row, TblProp_CellBags, cells_changed ? WithoutFormerProps(*input.cells) : input.cells);
    SetBoundaries(row, input.boundaries);
    if (input.pasted_into_table) SetPastedIndent(row);
    if (!former) return row;

    CompleteFormerRow(former, row, input, indent);
    CancelRemovedProps(row, former);
    PropBagSetSubBag(row, std::move(former));
    return row;
}

}  // namespace wordml
