/*
 * Holds the state of one table while its rows are written into the story. The grid, the width and
 * the table's properties are gathered first, and the first row lays out the columns from them for
 * the whole table. Each cell then leaves its properties in a list and turns the last paragraph
 * mark into a cell end. The end of a row fits the widths to the boundaries, builds the row's bag
 * from the row, the cells and the table, and writes it with the mark. The last row can be given a
 * border afterwards, as long as nothing follows it.
 */
#include "import/text/tables/table.h"

#include "import/core/import_context.h"
#include "import/core/import_settings.h"
#include "import/core/story_slot.h"
#include "import/drawing/drawing_context.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/tables/row_end.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_handler.h"
#include "import/text/tables/table_prop_readers.h"
#include "import/text/tables/table_styles.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// The text width of an A4 page with the usual margins.
constexpr int32_t kDefaultAvailableWidth = 8306;

// Relies on the table's style still being the current one. Gives null when there is no style, when
// the table's look leaves the first column out, or when the style states no such border.
const PropValue* FindFirstColumnBottom(const RXmlTableStyles& styles) {
    const RXmlTableStyle* style = styles.GetCurrentStyle();
    if (!style || !(styles.GetCurrentTblLook() & MaskOf(TableCondition::FirstCol))) return nullptr;
    return PropBagFind(style->GetCondProps(TableCondition::FirstCol, TablePart::Cell), PropId(CellProp_BorderBottom));
}

}  // namespace

RXmlTable::RXmlTable(RXmlImportContext& context, const TableRoom& room, const RXmlTable* enclosing, GridRecords records)
    : context_(context), records_(std::move(records)) {
    const Twips width = room.width != 0 ? room.width : kDefaultAvailableWidth;
    // A room of 4000 with extents of 108 on both sides leaves 3784. The table's width starts with
    // the same value, until SetWidth replaces it.
    layout_.available_width = layout_.width.value = Saturate(width - room.left_extent - room.right_extent);
    layout_.has_left_extent = room.left_extent != 0;
    layout_.nested = enclosing != nullptr;
    // Copied once, so the enclosing table's width has to be set before the nested table is made.
    if (enclosing) layout_.enclosing_width_type = enclosing->layout_.width.type;
}

// A width of no twips is no width: taken at its word, it would shrink every column to nothing.
void RXmlTable::SetWidth(TableWidth width) {
    if (width.type == WidthType::Twips && width.value <= 0) width = {0, WidthType::Auto};
    layout_.width = width;
    // Comes after the assignment, because IsAutoWidth looks at the new width. A percentage of 0 is
    // not a stated width either.
    layout_.width_is_stated = !layout_.IsAutoWidth() && width.value > 0;
}

void RXmlTable::BeginRow() {
    if (++row_count_ == 1) {
        // A table without properties gets bare ones here, and its width has to be set before
        // ApplyPrevGrid, which hands it to the layout.
        if (!table_props_) {
            table_props_ = CreateBareTableProps();
            SetWidth(kBareTableWidth);
        }
        ApplyPrevGrid();
    }
    // An entry holds until the next one. With entries for rows 1 and 4, rows 2 and 3 keep the
    // block of row 1. The entries must come in rising order of rows, as only the next one is
    // compared.
    if (next_positions_ < positions_.size() && positions_[next_positions_].row == row_count_) {
        boundaries_ = TblProp_ColumnPositions.Wrap(std::move(positions_[next_positions_++].boundaries));
    }
    cell_count_ = 0;
    cells_.clear();
    stated_widths_.clear();
    joined_cell_ = nullptr;
    row_mark_props_ = nullptr;
}

BagPtr& RXmlTable::GetRowMarkProps() {
    if (!row_mark_props_) row_mark_props_ = PropBagCreate(GetSpanPropSchema());
    return row_mark_props_;
}

void RXmlTable::ApplyPrevGrid() {
    layout_.dont_grow_autofit = context_.GetDocSettings().dont_grow_autofit;
    layout_.in_drawing = context_.GetDrawing().AnchorDepth() > 0;
    // Runs once, at the first row. The records are given up here, so a second call would lay out a
    // table without any.
    positions_ = LayOutTable(layout_, std::exchange(records_, {}));
}

int32_t RXmlTable::GetGridWidth(size_t cell_index) const {
    const CellBoundaries* boundaries = GetBoundaries();
    // Cells count from 1. With boundaries 0, 1200 and 3000, cell 2 is 1800 wide and cell 3 has no
    // width.
    if (!boundaries || cell_index < 1 || cell_index >= boundaries->size()) return 0;
    return SaturatingSub((*boundaries)[cell_index], (*boundaries)[cell_index - 1]);
}

void RXmlTable::SetStatedCellWidth(int32_t twips) {
    const auto cell = static_cast<size_t>(GetCellIndex());
    if (cell == 0) return;
    // Cells that were passed over without a stated width are filled with 0.
    if (stated_widths_.size() < cell) stated_widths_.resize(cell);
    stated_widths_[cell - 1] = twips;
}

void RXmlTable::JoinPreviousCell() {
    RXmlStorySlot& story = context_.GetCurrentStory();
    const BagPtr& last = story.GetParaProps();
    const bool ends_cell = story.EndsWith(ch::kParagraphMark) &&
                           PropBagGetValue(last, ParaProp_TableNesting).depth == story.GetTableDepth() &&
                           PropBagGetValue(last, ParaProp_TableMark) == TableMark::CellEnd;
    // The cell before must be closed and this one still open, so the list is one shorter than the
    // count. The story must still end with the mark of that cell, or this one has text of its own.
    // A second call for the same cell does nothing.
    if (joined_cell_ || cell_count_ < 2 || cell_count_ > kMaxCellsPerRow || cells_.size() + 1 != cell_count_ ||
        !ends_cell) {
        return;
    }
    story.SetParaProp(ParaProp_TableMark, TableMark::None);
    joined_cell_ = std::move(cells_.back());
    cells_.pop_back();
    --cell_count_;
    // When cell 3 joins cell 2 the count falls back to 2, and the width that cell 3 stated is
    // dropped.
    if (stated_widths_.size() > cell_count_) stated_widths_.resize(cell_count_);
}

void RXmlTable::EndCell(BagPtr cell_props) {
    // The joined cell's properties replace those of the cell that ends. Clearing them lets the
    // next cell start as an ordinary one, which may join this one in turn.
    if (joined_cell_) cell_props = std::exchange(joined_cell_, nullptr);
    if (cell_count_ <= kMaxCellsPerRow) cells_.push_back(std::move(cell_props));
    context_.GetCurrentStory().SetParaProp(ParaProp_TableMark, TableMark::CellEnd);
}

void RXmlTable::EndRow(BagPtr row_props) {
    // Has to come before the row's bag is built, as it changes the cells that go into it, and
    // before the row's properties are moved away.
    SetCellWidths(row_props);
    const BagPtr props = BuildRowEndProps({.row = std::move(row_props),
                                           .table = table_props_,
                                           .cells = context_.GetTableContext().ShareCells(cells_),
                                           .boundaries = boundaries_,
                                           .pasted_into_table = context_.GetInsertPointNesting() != 0,
                                           .nested = layout_.nested,
                                           .first = row_count_ == 1});

    RXmlStorySlot& story = context_.GetCurrentStory();
    // A fresh bag keeps the properties of the last cell's paragraph off the row's mark.
    story.SetParaProps(PropBagCreate(GetTablePropSchema()));
    // A row that a change among the rows holds is inserted or deleted with it.
    BagPtr mark = row_mark_props_ ? std::exchange(row_mark_props_, nullptr) : PropBagCreate(GetSpanPropSchema());
    context_.GetAnnotationStack().StampRevisions(mark, context_.GetCurrentStoryIndex());
    const bool is_row_marked = !PropBagIsEmpty(mark);
    story.SetRunProps(std::move(mark));
    story.InsertParagraphMark();
    if (is_row_marked) story.SetRunProps(PropBagCreate(GetSpanPropSchema()));  // what follows is not inserted with it
    story.MergeParaProps(props);
    story.SetParaProp(ParaProp_TableMark, TableMark::RowEnd);
    // Taken after the mark is written, so ReissueLastRow can tell by the position whether anything
    // has followed.
    last_row_end_ = story.GetCp();
}

// A cell that the layout leaves no room, as a row below one without widths, keeps the width that it states: none
// would be saved in its place. Beside cell spacing, a cell that states the very width that it is laid out with, as
// the grid gives it, says so, for that width to be saved again.
void RXmlTable::SetCellWidths(const BagPtr& row_props) {
    const CellBoundaries* boundaries = GetBoundaries();
    // Three cells need four boundaries. With any other number the cells cannot be matched to
    // columns, and they keep their widths.
    if (!boundaries || boundaries->size() != cells_.size() + 1) return;
    const CellSpacing* spacing = PropBagFind(row_props, TblProp_CellSpacing);
    // The row's own spacing goes before the table's, even when it is 0.
    if (!spacing) spacing = PropBagFind(table_props_, TblProp_CellSpacing);
    const bool has_spacing = spacing && spacing->horizontal > 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const TableWidth stated = UnpackWidth(PropBagGetValue(cells_[i], CellProp_Width));
        if (stated.type != WidthType::Twips || GetGridWidth(i + 1) <= 0) continue;
        const int32_t width = PackWidth({GetGridWidth(i + 1)});
        if (PropBagGetValue(cells_[i], CellProp_Width) != width) PropBagSet(cells_[i], CellProp_Width, width);
        // The entry is what w:tcW stated, not the width set just above. An entry of 0 cannot
        // match, as the grid width is above 0 here.
        if (has_spacing && i < stated_widths_.size() && stated_widths_[i] == GetGridWidth(i + 1)) {
            PropBagSet(cells_[i], CellProp_WidthHoldsSpacing, true);
        }
    }
}

// The row's bag is still the story's pending one as long as nothing has been written behind it.
void RXmlTable::ReissueLastRow() {
    RXmlStorySlot& story = context_.GetCurrentStory();
    const PropValue* bottom = FindFirstColumnBottom(context_.GetTableStyles());
    const RCellProps* written = PropBagFind(story.GetParaProps(), TblProp_CellBags);
    // A table that has written no row has no position to compare and stops here too.
    if (last_row_end_ != story.GetCp() || !bottom || !written || written->GetCellCount() == 0) return;

    // The written list is only readable, so a copy gets the border and takes its place in the
    // pending bag.
    std::vector<BagPtr> cells = written->GetCells();
    PropBagSet(cells.front(), PropId(CellProp_BorderBottom), *bottom);
    story.SetParaProp(TblProp_CellBags, MakeRef<RCellProps>(std::move(cells)));
}

}  // namespace wordml
