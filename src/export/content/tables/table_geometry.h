// The grid, indent and width of a table, worked out from its rows.
#pragma once

#include "export/content/tables/table_grid.h"
#include "export/content/tables/table_scan.h"

namespace wordml {

// A tracked formatting change is written with a geometry of its own.
enum class TableState { Current, Former };

// The view of the document is asked for the columns that are not fixed.
RXmlTableGrid BuildGrid(const RXmlTableRowGroup& rows, IRDocument& document, int32_t depth);
RXmlTableGrid BuildFormerGrid(const RXmlTableRowGroup& rows);

// `first_row` is the bag that the record was built from.
int32_t ComputeTblInd(const BagPtr& first_row, const msxml2003::RXmlTblPr& record, const RXmlTableGrid& grid);

std::optional<TableWidth> ComputeTblW(const RXmlTableRowGroup& rows, TableState state, const RXmlTableGrid& grid);

}  // namespace wordml
