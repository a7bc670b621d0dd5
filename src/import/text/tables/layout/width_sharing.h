// Sharing a difference of width among the cells of a row.
#pragma once

#include <span>

#include "import/text/tables/layout/layout_input.h"

namespace wordml {

enum class Sharing { Adding, Taking };

Twips SumOfWidths(std::span<const GridCell> cells);

// A share for each cell, in proportion to the preferred widths, or equal when there are none. The shares add up to the
// difference: the mode and the table's kind of width decide at which end of the row the odd twips go.
std::vector<Twips> ShareOut(int32_t difference, std::span<const GridCell> cells, Sharing mode, WidthType table_type);

}  // namespace wordml
