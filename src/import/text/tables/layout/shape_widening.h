// Widening the columns of a table so that the shapes in its cells fit.
#pragma once

#include "import/text/tables/layout/layout_input.h"

namespace wordml {

// The room comes first from the available width that the table leaves unused, then from the columns without shapes.
// Beyond that the table grows if it may; otherwise the shapes share what there is. There must be a row.
void WidenColumnsForShapes(std::vector<Twips>& boundaries, const GridRecords& rows, Twips available_width,
                           bool may_grow);

}  // namespace wordml
