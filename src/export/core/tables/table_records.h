// The export records of a table, a row and a cell. Lengths are in twips.
#pragma once

#include "export/core/props/border.h"
#include "export/core/props/revision.h"
#include "export/core/props/shading.h"
#include "model/table_condition.h"
#include "model/table_props.h"

namespace wordml::msxml2003 {

using RXmlWidth = TableWidth;

// In the order of TableEdge.
using RXmlCellMar = std::array<std::optional<RXmlWidth>, kMarginCount>;
using RXmlTblBorders = std::array<std::optional<RXmlBorder>, kTableEdgeCount>;
using RXmlTcBorders = std::array<std::optional<RXmlBorder>, kCellEdgeCount>;

struct RXmlTblpPr {
    std::array<int32_t, kMarginCount> from_text{};  // left, right, top, bottom
    std::optional<TableAnchor> vert_anchor;
    std::optional<TableAnchor> horz_anchor;
    std::optional<TablePosX> x;
    std::optional<TablePosY> y;

    bool operator==(const RXmlTblpPr&) const = default;
};

// Exceptions are what a row or a style says of its table: they name no style and no layout.
enum class TblPrKind { Table, Exceptions };

struct RXmlTblPr {
    std::optional<WStrView> style;  // borrowed from the style cache
    std::optional<RXmlTblpPr> position;
    std::optional<bool> never_overlap;
    std::optional<bool> bidi_visual;
    std::optional<int32_t> row_band_size;
    std::optional<int32_t> col_band_size;
    std::optional<RXmlWidth> width;
    std::optional<Justification> jc;
    std::optional<RXmlWidth> cell_spacing;
    std::optional<RXmlWidth> indent;
    std::optional<RXmlTblBorders> borders;
    std::optional<RXmlShd> shading;
    std::optional<bool> fixed_layout;
    std::optional<RXmlCellMar> cell_margins;
    std::optional<int32_t> look;
    std::optional<RXmlFormatRevision<RXmlTblPr>> revision;

    // The width is left to the table exporter, and so is the id of a formatting change, which the exporter gives it
    // where it writes the change. So it is for rows and cells.
    static RXmlTblPr Build(const BagPtr& table, RXmlExportContext& context, TblPrKind kind);

    bool operator==(const RXmlTblPr&) const = default;
};

// A stretch of the table's grid.
struct GridSpan {
    int32_t columns = 0;
    int32_t width = 0;

    bool operator==(const GridSpan&) const = default;
};

struct RXmlTrPr {
    std::optional<ConditionMask> cnf_style;
    std::optional<int32_t> div_id;
    std::optional<GridSpan> before;
    std::optional<GridSpan> after;
    std::optional<RXmlWidth> width_before;  // as the file said it, for a row that has no columns before it
    std::optional<RXmlWidth> width_after;   // and after it
    std::optional<bool> cant_split;         // off only against a style that sets it
    std::optional<RowHeight> height;
    std::optional<bool> header;
    std::optional<RXmlWidth> cell_spacing;
    std::optional<Justification> jc;
    std::optional<RXmlRevisionInfo> insertion;
    std::optional<RXmlRevisionInfo> deletion;
    std::optional<RXmlFormatRevision<RXmlTrPr>> revision;
    std::optional<RXmlTblPr> exceptions;

    // `mark` is the run bag of the mark that ends the row, or null. The row's place in the grid is left to the table
    // exporter.
    static RXmlTrPr Build(const BagPtr& row, const BagPtr& mark, RXmlExportContext& context);

    bool operator==(const RXmlTrPr&) const = default;
};

struct RXmlTcPr {
    std::optional<ConditionMask> cnf_style;
    std::optional<RXmlWidth> width;
    std::optional<int32_t> grid_span;
    std::optional<VMerge> vmerge;
    std::optional<RXmlTcBorders> borders;
    std::optional<RXmlShd> shading;
    std::optional<bool> no_wrap;
    std::optional<RXmlCellMar> margins;
    std::optional<CellTextFlow> text_flow;
    std::optional<bool> fit_text;
    std::optional<CellVAlign> valign;
    std::optional<RXmlFormatRevision<RXmlTcPr>> revision;

    // Any of the bags may be null. The row gives its shading, and the author of its formatting change, to a cell that
    // has none. The span is left to the table exporter.
    static RXmlTcPr Build(const BagPtr& cell, const BagPtr& former_cell, const BagPtr& row, RXmlExportContext& context);

    bool operator==(const RXmlTcPr&) const = default;
};

}  // namespace wordml::msxml2003
