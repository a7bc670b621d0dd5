// How a view has laid out a table whose columns are not fixed.
#pragma once

#include <vector>

#include "hostapi/document.h"
#include "model/text.h"

namespace wordml {

class IRTableLayout : public IRBorrowed {
public:
    // The boundaries of the row's cells, in twips from the table's indent; none when the view cannot tell. The depth
    // of an outermost table is 1.
    virtual std::vector<int32_t> GetColumnPositions(Range row, int32_t depth) = 0;
};

}  // namespace wordml
