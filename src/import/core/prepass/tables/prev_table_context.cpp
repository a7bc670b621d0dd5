/*
 * Files the records of each table that ends under its ordinal; taking them removes them, so a
 * second request gets none.
 */
#include "import/core/prepass/tables/prev_table_context.h"

namespace wordml {

void RXmlPrevTableContext::EndTable() {
    if (open_.empty()) return;
    finished_.emplace(open_.back().ordinal, open_.back().table.TakeRecords());
    open_.pop_back();
}

GridRecords RXmlPrevTableContext::TakeTableRecords(size_t ordinal) {
    const auto found = finished_.extract(ordinal);
    return found ? std::move(found.mapped()) : GridRecords();
}

}  // namespace wordml
