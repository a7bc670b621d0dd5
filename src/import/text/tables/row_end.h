// The bag of the mark that ends a row: all that the document keeps of the row, of its cells and of its table.
#pragma once

#include "model/table_props.h"

namespace wordml {

// The row, the table and each cell may carry their former properties as a sub-bag.
struct RowEndInput {
    BagPtr row;
    BagPtr table;  // may be null
    RefPtr<RCellProps> cells;
    PropValue boundaries;  // a value of TblProp_ColumnPositions, or none
    bool pasted_into_table = false;
    bool nested = false;  // in a cell of another table
    bool first = false;   // the table's first row, which its table is saved with
};

// When the row or any cell has former properties, the result's sub-bag is the whole row as it was, cells and all.
BagPtr BuildRowEndProps(RowEndInput input);

}  // namespace wordml
