/*
 * Builds the schemas for table, row and cell bags, and answers questions about borders, position
 * and alignment from those bags. Where unset must be told from set, the code uses PropBagFind;
 * where a default will do, PropBagGetValue.
 */
#include "model/table_props.h"

#include "runtime/numbers.h"

namespace wordml {
namespace {

// A row's bag is also that of its closing paragraph mark, so the paragraph's defaults must be
// carried over.
std::vector<PropDefault> MakeTableDefaults() {
    const auto paragraph = GetParaPropSchema().defaults;
    std::vector<PropDefault> defaults(paragraph.begin(), paragraph.end());
    defaults.push_back({TblProp_PosAnchors, TableAnchors()});
    defaults.push_back({TblProp_FixedLayout, true});
    defaults.push_back({TblProp_CellMarginLeft, kDefaultSideMargin});
    defaults.push_back({TblProp_CellMarginRight, kDefaultSideMargin});
    return defaults;
}

// A bag without anchors counts as inline, by the default above.
bool IsInline(const BagPtr& table) {
    return PropBagGetValue(table, TblProp_PosAnchors).placement == TablePlacement::Inline;
}

constexpr PropId kPositionProps[] = {
    TblProp_PosAnchors,     TblProp_LeftFromText, TblProp_RightFromText, TblProp_TopFromText,
    TblProp_BottomFromText, TblProp_PosX,         TblProp_PosY,          TblProp_Overlap,
};

}  // namespace

int32_t TableBorder::DrawnBorderWidth() const {
    return SaturateTruncated(width * GetWidthFactor(kind));
}

const PropBagSchema& GetTablePropSchema() {
    // Must come before kSchema, which is built from it, and be static like it.
    static const std::vector<PropDefault> kDefaults = MakeTableDefaults();
    static const PropBagSchema kSchema{TblProp_TableProps.Index() + 1, kDefaults};
    return kSchema;
}

const PropBagSchema& GetCellPropSchema() {
    // No defaults: a cell's unset property has no value here to fall back on.
    static constexpr PropBagSchema kSchema{CellProp_WidthHoldsSpacing.Index() + 1, {}};
    return kSchema;
}

BagPtr FindCellProps(const BagPtr& row, size_t cell) {
    const RCellProps* cells = PropBagFind(row, TblProp_CellBags);
    return cells ? cells->GetCellProps(cell) : nullptr;
}

// Two inline tables may differ in leftover position values. If just one is inline, the comparison
// fails at TblProp_PosAnchors.
bool HaveSameStyleAndPosition(const BagPtr& a, const BagPtr& b) {
    const auto agree = [&](PropId id) { return PropValueEquals(PropBagGetValue(a, id), PropBagGetValue(b, id)); };
    if (!agree(TblProp_Style)) return false;
    return (IsInline(a) && IsInline(b)) || std::ranges::all_of(kPositionProps, agree);
}

TableBorder GetOuterLeftBorder(const BagPtr& first_cell, const BagPtr& table) {
    // A border that the cell states wins even when its kind is None, so a cell can remove the
    // table's.
    if (const TableBorder* own = PropBagFind(first_cell, CellProp_BorderLeft)) return *own;
    const TableBorders* borders = PropBagFind(table, TblProp_Borders);
    return borders ? borders->Left() : TableBorder();
}

// Only Left and Right are exchanged, so applying this twice gives back the first alignment.
Justification MirrorIfBidi(Justification alignment, const BagPtr& table) {
    if (!PropBagFind(table, TblProp_BidiVisual).value_or(false)) return alignment;
    if (alignment == Justification::Left) return Justification::Right;
    return alignment == Justification::Right ? Justification::Left : alignment;
}

}  // namespace wordml
