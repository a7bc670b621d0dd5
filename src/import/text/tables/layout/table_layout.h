// The cell boundaries of all rows of a table, made to agree wherever two rows meet the same column of the grid.
#pragma once

#include "import/text/tables/layout/layout_input.h"
#include "model/table_props.h"

namespace wordml {

struct RowPositions {
    int32_t row = 0;  // the first that has them, counted from 1
    CellBoundaries boundaries;
};

// One entry for each record.
std::vector<RowPositions> LayOutTable(const TableLayoutInput& table, const GridRecords& rows);

}  // namespace wordml
