// A table that is being written into a story.
#pragma once

#include "import/text/tables/layout/table_layout.h"
#include "model/text.h"

namespace wordml {

class RXmlImportContext;

// The room that a table's container has for it, in twips.
struct TableRoom {
    int32_t width = 0;  // 0 when it is not known
    int32_t left_extent = 0;
    int32_t right_extent = 0;
};

class RXmlTable {
public:
    // `enclosing` is the table that was the innermost so far, or null.
    RXmlTable(RXmlImportContext& context, const TableRoom& room, const RXmlTable* enclosing, GridRecords records);

    // Null until w:tblPr or the first row.
    const BagPtr& GetTableProps() const { return table_props_; }
    void SetTableTblPrBag(BagPtr bag) { table_props_ = std::move(bag); }

    // The columns are laid out when the first row begins: these three come too late after that.
    void AddGridColumn(int32_t width) { layout_.grid.push_back(std::clamp(width, 0, kWidestColumn)); }
    void SetWidth(TableWidth width);
    void SetFixedLayout() { layout_.fixed_layout = true; }

    void BeginRow();

    // Those of the run of the mark that will end the row, made when an insertion or deletion of the row asks for them.
    BagPtr& GetRowMarkProps();

    void BeginCell() {
        ++cell_count_;
        nested_room_.reset();
    }

    // The room of the present cell for a table that a change among its paragraphs holds, whose handler is not the
    // cell's. None when the cell has not said it.
    void SetNestedRoom(const TableRoom& room) { nested_room_ = room; }
    const std::optional<TableRoom>& GetNestedRoom() const { return nested_room_; }

    // A cell merged across in the older way, w:hmerge, becomes part of the cell before it when nothing of its own has
    // been written yet: the mark that ended that one ends one of its paragraphs now, and it keeps its properties.
    void JoinPreviousCell();
    bool IsJoiningCell() const { return joined_cell_ != nullptr; }

    // From 1. The cells beyond the limit all count as the last within it.
    int32_t GetCellIndex() const { return static_cast<int32_t>(std::min(cell_count_, kMaxCellsPerRow)); }

    // 0 when the table has no layout.
    int32_t GetCellGridWidth() const { return GetGridWidth(GetCellIndex()); }

    // The width in twips that the present cell's w:tcW states.
    void SetStatedCellWidth(int32_t twips);

    // The story's last paragraph mark becomes the end of the cell.
    void EndCell(BagPtr cell_props);

    // Writes the mark that ends the row.
    void EndRow(BagPtr row_props);

    // For when no row follows the one just written: its first cell gets the bottom border of the style's first column.
    void ReissueLastRow();

private:
    const CellBoundaries* GetBoundaries() const { return TblProp_ColumnPositions.Unwrap(boundaries_); }
    int32_t GetGridWidth(size_t cell_index) const;

    void ApplyPrevGrid();
    void SetCellWidths(const BagPtr& row_props);

    RXmlImportContext& context_;
    BagPtr table_props_;
    TableLayoutInput layout_;
    GridRecords records_;

    std::vector<RowPositions> positions_;
    size_t next_positions_ = 0;
    PropValue boundaries_;  // of the present row, as one block for all the rows that have them

    int32_t row_count_ = 0;
    size_t cell_count_ = 0;
    std::vector<BagPtr> cells_;
    std::vector<int32_t> stated_widths_;  // by cell, 0 for none
    BagPtr joined_cell_;
    BagPtr row_mark_props_;
    std::optional<Cp> last_row_end_;
    std::optional<TableRoom> nested_room_;
};

}  // namespace wordml
