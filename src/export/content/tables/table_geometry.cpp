#include "export/content/tables/table_geometry.h"

#include "hostapi/doc_view.h"
#include "hostapi/table_layout.h"
#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr TableWidth kAutoWidth{0, WidthType::Auto};

// A bag with a formatting change need not repeat what the change left alone.
template <class Prop>
typename Prop::Found FindOwnOrFormer(const BagPtr& row, Prop prop) {
    return PropBagFind(PropBagHas(row, prop) ? row : PropBagGetSubBag(row), prop);
}

bool HasFixedColumns(const BagPtr& row) {
    const WidthType type = UnpackWidth(PropBagFind(row, TblProp_Width).value_or(0)).type;
    return PropBagFind(row, TblProp_FixedLayout).value_or(true) && type != WidthType::Auto &&
           type != WidthType::Percent;
}

void CollectRowBoundaries(const BagPtr& row, std::span<const int32_t> laid_out, RXmlTableGrid& grid) {
    const CellBoundaries* stored = FindOwnOrFormer(row, TblProp_ColumnPositions);
    grid.AddRow(laid_out.empty() && stored ? *stored : laid_out, FindOwnOrFormer(row, TblProp_Ind).value_or(0));
}

// None where the row has no width, as a table without w:tblW has none. A row without a change of its own was before
// the change as it is.
std::optional<TableWidth> GetRowWidth(const RXmlTableRow& row, TableState state) {
    const BagPtr former = PropBagGetSubBag(row.props);
    const auto packed = state == TableState::Former && former ? PropBagFind(former, TblProp_Width)
                                                              : FindOwnOrFormer(row.props, TblProp_Width);
    if (!packed) return std::nullopt;
    const TableWidth width = UnpackWidth(*packed);
    if (width.type == WidthType::None) return width;
    return width.value == 0 || width.type == WidthType::Auto ? kAutoWidth : width;
}

}  // namespace

RXmlTableGrid BuildGrid(const RXmlTableRowGroup& rows, IRDocument& document, int32_t depth) {
    IRDocView* view = document.GetView();
    RXmlTableGrid grid;
    for (const RXmlTableRow& row : rows) {
        IRTableLayout* layout = view && !HasFixedColumns(row.props) ? view->GetTableLayout() : nullptr;
        CollectRowBoundaries(row.props, layout ? layout->GetColumnPositions(row.range, depth) : CellBoundaries(), grid);
    }
    grid.ScaleGrid();
    return grid;
}

RXmlTableGrid BuildFormerGrid(const RXmlTableRowGroup& rows) {
    RXmlTableGrid grid;
    for (const RXmlTableRow& row : rows) CollectRowBoundaries(PropBagGetSubBag(row.props), {}, grid);
    grid.ScaleGrid();
    return grid;
}

// The format measures the indent of an outermost table to its text, and that of a nested one to its outer edge.
int32_t ComputeTblInd(const BagPtr& first_row, const msxml2003::RXmlTblPr& record, const RXmlTableGrid& grid) {
    const BagPtr first_cell = FindCellProps(first_row, 0);
    // The margin and the border are the table's, which a first row that says others keeps apart.
    const BagPtr kept = PropBagFind(first_row, TblProp_TableProps);
    const BagPtr& table = kept ? kept : first_row;
    const TableBorder left_border = GetOuterLeftBorder(first_cell, table);
    const int32_t border = left_border.DrawnBorderWidth();
    const int32_t half_border = left_border.HalfDrawnWidth();  // as the reading rounds it, or the indent would creep
    // Without a cell there is no edge to measure from, and the stored indent is still the one that was read.
    if (grid.GetPositions().size() < 2) return record.indent.value_or(TableWidth()).value;
    const double edge = grid.GetPositions().front();
    if (PropBagGetValue(first_row, ParaProp_TableNesting).depth != 1) return SaturateTruncated(edge - half_border);

    // A negative margin lays out as none.
    const int32_t margin = std::max(
        PropBagFind(first_cell, CellProp_MarginLeft).value_or(PropBagGetValue(table, TblProp_CellMarginLeft)), 0);
    if (const CellSpacing* spacing = PropBagFind(first_row, TblProp_CellSpacing)) {
        return SaturateTruncated(edge + margin + spacing->horizontal + border);
    }
    return SaturateTruncated(edge + margin + (margin > 0 ? 0 : half_border));
}

std::optional<TableWidth> ComputeTblW(const RXmlTableRowGroup& rows, TableState state, const RXmlTableGrid& grid) {
    const std::optional<TableWidth> first = GetRowWidth(rows.front(), state);
    const bool all_agree = std::ranges::all_of(rows, [&](const auto& row) { return GetRowWidth(row, state) == first; });
    if (all_agree && (!first || first->type != WidthType::Twips)) return first;
    if (!grid.GetPositions().empty()) return TableWidth{grid.GetWidth()};
    return all_agree ? first : std::nullopt;
}

}  // namespace wordml
