// Finds the rows and cells in a block of table paragraphs.
#pragma once

#include <memory>
#include <vector>

#include "hostapi/read_iterator.h"

namespace wordml {

struct RXmlTableBlock;

// A stretch of a cell: its own paragraphs, or the tables nested in it.
struct RXmlCellPiece {
    Range range;
    std::unique_ptr<const RXmlTableBlock> tables;  // null for paragraphs
};

struct RXmlTableCell {
    Range range;                        // with the mark that ends it
    std::vector<RXmlCellPiece> pieces;  // in order, when the cell holds a nested table; none otherwise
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

// What a block of table paragraphs holds at one depth: its tables, and after the last complete row the paragraphs that
// are written as ordinary ones.
struct RXmlTableBlock {
    std::vector<RXmlTableRowGroup> tables;
    Range rest;
};

// Reads the iterator's limits once, for the tables at that depth and for all that are nested in their cells.
RXmlTableBlock RXmlTableScan(IRReadIterator& iterator, int32_t depth);

}  // namespace wordml
