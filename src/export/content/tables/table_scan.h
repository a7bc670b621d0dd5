// Finds the rows and cells in a block of table paragraphs.
#pragma once

#include <vector>

#include "hostapi/read_iterator.h"

namespace wordml {

struct RXmlTableCell {
    Range range;  // with the mark that ends it
    bool has_nested_table = false;
};

struct RXmlTableRow {
    Range range;        // with the mark that ends it
    BagPtr props;       // of that mark's paragraph, as stored
    BagPtr mark_props;  // of its run, when the row is a tracked insertion or deletion
    std::vector<RXmlTableCell> cells;

    // The row's properties with those of a formatting change resolved; the former ones remain their sub-bag.
    BagPtr ResolveProps() const;

    // Null for a cell that has none.
    BagPtr GetCellProps(size_t cell) const;
    BagPtr GetFormerCellProps(size_t cell) const;
};

// The rows of one w:tbl; at least one.
using RXmlTableRowGroup = std::vector<RXmlTableRow>;

struct RXmlCellPiece {
    Range range;
    bool is_table = false;
};

// The complete rows at that depth within the iterator's limits.
std::vector<RXmlTableRowGroup> RXmlTableScan(IRReadIterator& iterator, int32_t depth);

// Cuts the cell that is the iterator's limits into its own paragraphs and its nested tables.
std::vector<RXmlCellPiece> SplitCellContent(IRReadIterator& iterator, int32_t depth);

}  // namespace wordml
