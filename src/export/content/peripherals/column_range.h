// Recognising a range of text that is made of whole cells of one table row.
#pragma once

#include <optional>

#include "hostapi/document.h"
#include "model/text.h"

namespace wordml {

struct ColumnRange {
    // Where the markers stand: from the row's first paragraph that lies in none of its nested tables (a start in one
    // would be read as that table's) to the row's end.
    Range row;
    int32_t first = 0;  // both from 0
    int32_t last = 0;
};

// Nothing for any other range, and for a whole row with its end mark.
std::optional<ColumnRange> ComputeColumns(IRDocument& document, Range range);

}  // namespace wordml
