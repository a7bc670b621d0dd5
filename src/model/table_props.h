// The properties of a table, a row and a cell. Lengths are in twips.
//
// A document has no table object. Each cell ends with a paragraph mark that says so, and each row with one more, whose
// bag holds the properties of the row, of its table, and the list of its cells' bags.
#pragma once

#include <array>
#include <vector>

#include "model/para_props.h"
#include "model/table_width.h"

namespace wordml {

class IRStyle;

// The bags of a row's cells. The list never changes, so that rows can share it.
class RCellProps final : public IRPropObject {
public:
    explicit RCellProps(std::vector<BagPtr> cells) : cells_(std::move(cells)) {}

    const std::vector<BagPtr>& GetCells() const { return cells_; }
    size_t GetCellCount() const { return cells_.size(); }

    // Null beyond the count.
    BagPtr GetCellProps(size_t index) const { return index < cells_.size() ? cells_[index] : nullptr; }

    // Equal when they hold the very same bags.
    bool Equals(const IRPropObject& other) const override {
        const auto* theirs = dynamic_cast<const RCellProps*>(&other);
        return theirs && theirs->cells_ == cells_;
    }
    size_t Hash() const override {
        size_t hash = 0;
        for (const BagPtr& cell : cells_) hash = HashCombine(hash, reinterpret_cast<size_t>(cell.get()));
        return hash;
    }

private:
    const std::vector<BagPtr> cells_;
};

struct TableBorder {
    int32_t width = 0;
    BorderKind kind = BorderKind::None;
    RXmlColorRecord color{kAutoLineColor};
    uint16_t space = 0;  // twips, kept for saving: a table's layout takes no room for it
    bool shadow = false;
    bool frame = false;

    // The room that all the lines of the border take together.
    int32_t DrawnBorderWidth() const;

    // Half of that, rounded: how far the border reaches beyond the edge that it is drawn on.
    int32_t HalfDrawnWidth() const { return (DrawnBorderWidth() + 1) / 2; }

    bool operator==(const TableBorder&) const = default;
};

// A cell can have all of these, and a table those before the diagonals.
enum class TableEdge { Top, Left, Bottom, Right, InsideH, InsideV, Tl2br, Tr2bl };

inline constexpr size_t kTableEdgeCount = 6;
inline constexpr size_t kCellEdgeCount = 8;
inline constexpr size_t kMarginCount = 4;  // the first four edges

struct TableBorders {
    static constexpr uint32_t kAllEdges = (1u << kTableEdgeCount) - 1;

    std::array<TableBorder, kTableEdgeCount> edges;
    uint32_t unstated = 0;  // a bit for each edge, by TableEdge, that the file left to the style: it has no border

    const TableBorder& Left() const { return edges[static_cast<size_t>(TableEdge::Left)]; }
    bool IsStated(size_t edge) const { return !(unstated >> edge & 1); }
    bool operator==(const TableBorders&) const = default;
};

struct TableShading {
    RXmlColorRecord color{kAutoLineColor};
    RXmlColorRecord fill{kAutoFillColor};
    ShadingPattern pattern = ShadingPattern::Clear;

    bool operator==(const TableShading&) const = default;
};

// The gap between two cells: twice what the format states.
struct CellSpacing {
    int16_t horizontal = 0;
    int16_t vertical = 0;

    bool operator==(const CellSpacing&) const = default;
};

// What of the spacing a cell's laid-out width holds: the gap between two cells is shared by them, and the gap to the
// table's edge is one cell's alone. `spacing` is the gap, as stored.
constexpr int64_t GetSpacingShare(int64_t spacing, size_t cell, size_t cell_count) {
    if (cell_count == 1) return 2 * spacing;
    return cell == 0 || cell + 1 == cell_count ? spacing + spacing / 2 : spacing;
}

enum class TablePlacement : uint16_t { Anchored = 0, Unanchored = 3, Inline = 4 };
enum class TableAnchor : uint8_t { Margin, Page, Text };

struct TableAnchors {
    TablePlacement placement = TablePlacement::Inline;
    TableAnchor horizontal = TableAnchor::Margin;
    TableAnchor vertical = TableAnchor::Margin;

    bool operator==(const TableAnchors&) const = default;
};

// Any other value is a distance from the anchor.
enum class TablePosX { Left = 0, Right = 0x8001, Center, Inside, Outside };
enum class TablePosY { Top = 0x8001, Bottom, Center, Inside, Outside };

struct RowHeight {
    uint32_t twips : 31 = 0;
    uint32_t exact : 1 = 0;  // otherwise the row is at least so high

    bool operator==(const RowHeight&) const = default;
};

enum class VMerge { None, Restart, Continue };
enum class CellVAlign { Auto, Top, Center, Bottom, Both };
enum class CellTextFlow { LrTb = 0, BtLr = 3, TbRl = 5, LrTbV = 8, LrTbVRotated = 9, TbRlV = 13 };

// Where a row's cells begin and its last one ends, measured from TblProp_Ind.
using CellBoundaries = std::vector<int32_t>;

inline constexpr PlainProp<TableAnchors> TblProp_PosAnchors{0xE0000051};
inline constexpr PlainProp<TablePosX> TblProp_PosX{0xE0000052};
inline constexpr PlainProp<TablePosY> TblProp_PosY{0xE0000053};
inline constexpr PlainProp<Justification> TblProp_Jc{0xE0000054};  // by the page's sides, whatever the direction
inline constexpr BlockProp<CellSpacing> TblProp_CellSpacing{0x00000055};
inline constexpr BlockProp<TableShading> TblProp_Shading{0x00000056};
inline constexpr IntProp TblProp_LeftFromText{0xE0000057};
inline constexpr IntProp TblProp_RightFromText{0xE0000058};
inline constexpr IntProp TblProp_TopFromText{0xE0000059};
inline constexpr IntProp TblProp_BottomFromText{0xE000005A};
inline constexpr BlockProp<TableBorders> TblProp_Borders{0x0000005B};
inline constexpr IntProp TblProp_Width{0xE000005C};  // by PackWidth
inline constexpr PlainProp<RowHeight> TblProp_RowHeight{0xE000005D};
inline constexpr BoolProp TblProp_CantSplit{0xE000005E};
inline constexpr BoolProp TblProp_Header{0xE000005F};
inline constexpr IntProp TblProp_CellMarginLeft{0xE0000060};
inline constexpr IntProp TblProp_CellMarginRight{0xE0000061};
inline constexpr IntProp TblProp_CellMarginTop{0xE0000062};
inline constexpr IntProp TblProp_CellMarginBottom{0xE0000063};
inline constexpr BlockProp<CellBoundaries> TblProp_ColumnPositions{0x00000064};
inline constexpr IntProp TblProp_Ind{0xE0000065};
inline constexpr ObjectProp<RCellProps> TblProp_CellBags{0xA0000066};
inline constexpr BoolProp TblProp_Overlap{0xE0000067};  // true when the table must not overlap another
inline constexpr BoolProp TblProp_BidiVisual{0xE0000068};
inline constexpr BoolProp TblProp_FixedLayout{0xE0000069};
inline constexpr IntProp TblProp_WidthBefore{0xE000006A};  // by PackWidth, as is the next
inline constexpr IntProp TblProp_WidthAfter{0xE000006B};
inline constexpr IntProp TblProp_StyleRowBandSize{0xE000006C};
inline constexpr IntProp TblProp_StyleColBandSize{0xE000006D};
inline constexpr PlainProp<IRStyle*> TblProp_Style{0xE000006E};
inline constexpr IntProp TblProp_IndAlt{0xE000006F};
// The bits of w:tblLook: which of its style's conditional formats the table takes.
inline constexpr IntProp TblProp_Look{0xE0000070};
// The conditional formats of its table's style that a row or a cell says it has, as its w:cnfStyle gave them.
inline constexpr IntProp TblProp_CnfStyle{0xE0000071};
inline constexpr IntProp TblProp_DivId{0xE0000072};  // the row's block of a web page
// Its table's alignment, kept by a row that has another, as TblProp_Jc is.
inline constexpr PlainProp<Justification> TblProp_TableJc{0xE0000073};
// Its table's formatting change, kept by a row that has another of its own, as ParaProp_Revision is: unset where
// the table has none.
inline constexpr BlockProp<RevisionMark> TblProp_TableRevision{0x00000074};
// Its table's own properties, kept by a first row that says of them what its table does not, as the file gave them.
inline constexpr ObjectProp<RPropertyBag> TblProp_TableProps{0xB0000075};

inline constexpr PlainProp<VMerge> CellProp_VMerge{0xE0000004};
inline constexpr PlainProp<CellVAlign> CellProp_VAlign{0xE0000005};
inline constexpr PlainProp<CellTextFlow> CellProp_TextFlow{0xE0000006};
inline constexpr IntProp CellProp_Width{0xE0000008};  // by PackWidth; 0 for none
inline constexpr IntProp CellProp_MarginLeft{0xE0000009};
inline constexpr IntProp CellProp_MarginRight{0xE000000A};
inline constexpr IntProp CellProp_MarginTop{0xE000000B};
inline constexpr IntProp CellProp_MarginBottom{0xE000000C};
inline constexpr BlockProp<TableBorder> CellProp_BorderLeft{0x0000000D};
inline constexpr BlockProp<TableBorder> CellProp_BorderTop{0x0000000E};
inline constexpr BlockProp<TableBorder> CellProp_BorderBottom{0x0000000F};
inline constexpr BlockProp<TableBorder> CellProp_BorderRight{0x00000010};
inline constexpr BlockProp<TableBorder> CellProp_BorderTl2br{0x00000011};
inline constexpr BlockProp<TableBorder> CellProp_BorderTr2bl{0x00000012};
inline constexpr BlockProp<TableShading> CellProp_Shading{0x00000013};
inline constexpr BoolProp CellProp_NoWrap{0xE0000016};
inline constexpr BlockProp<TableBorder> CellProp_BorderInsideH{0x00000017};
inline constexpr BlockProp<TableBorder> CellProp_BorderInsideV{0x00000018};
inline constexpr BlockProp<RevisionMark> CellProp_Revision{0x00000019};  // ParaProp_Revision's index is taken here
inline constexpr BoolProp CellProp_FitText{0xE000001A};
inline constexpr IntProp CellProp_CnfStyle{0xE000001B};
// The width that the cell states holds its share of the row's cell spacing, as the laid-out width does: it is saved as
// it stands, not without that share.
inline constexpr BoolProp CellProp_WidthHoldsSpacing{0xE000001C};

// These three are in the order of TableEdge.
using MarginProps = std::array<IntProp, kMarginCount>;
inline constexpr MarginProps kTableMarginProps{TblProp_CellMarginTop, TblProp_CellMarginLeft, TblProp_CellMarginBottom,
                                               TblProp_CellMarginRight};
inline constexpr MarginProps kCellMarginProps{CellProp_MarginTop, CellProp_MarginLeft, CellProp_MarginBottom,
                                              CellProp_MarginRight};
inline constexpr std::array<BlockProp<TableBorder>, kCellEdgeCount> kCellBorderProps{
    CellProp_BorderTop,     CellProp_BorderLeft,    CellProp_BorderBottom, CellProp_BorderRight,
    CellProp_BorderInsideH, CellProp_BorderInsideV, CellProp_BorderTl2br,  CellProp_BorderTr2bl};

inline constexpr std::array kFromTextProps{TblProp_LeftFromText, TblProp_RightFromText, TblProp_TopFromText,
                                           TblProp_BottomFromText};

// The cell margins of a table that states none.
inline constexpr int32_t kDefaultSideMargin = 108;
inline constexpr std::array<int32_t, kMarginCount> kDefaultCellMargins{0, kDefaultSideMargin, 0, kDefaultSideMargin};

// For tables and rows: the paragraph's schema, continued.
const PropBagSchema& GetTablePropSchema();
const PropBagSchema& GetCellPropSchema();

// Null when the row has no bag for that cell.
BagPtr FindCellProps(const BagPtr& row, size_t cell);

// Whether two rows can stand in one table: they have the same style, and float at the same place or not at all.
bool HaveSameStyleAndPosition(const BagPtr& a, const BagPtr& b);

// The first cell's own, or else the table's.
TableBorder GetOuterLeftBorder(const BagPtr& first_cell, const BagPtr& table);

// Left and right change places in a table that runs from right to left.
Justification MirrorIfBidi(Justification alignment, const BagPtr& table);

}  // namespace wordml
