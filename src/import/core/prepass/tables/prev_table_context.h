// The tables of the first pass. The two passes need not see the same tables, so each is known by the ordinal of its
// start tag in the file.
#pragma once

#include <unordered_map>

#include "import/core/prepass/tables/prev_table.h"

namespace wordml {

class RXmlPrevTableContext {
public:
    void BeginTable(size_t ordinal) { open_.push_back({ordinal, {}}); }
    void EndTable();

    // The innermost, or null. Valid until a table begins or ends.
    RXmlPrevTable* GetCurrentTable() { return open_.empty() ? nullptr : &open_.back().table; }

    // For the second pass. None for a table that the first did not see.
    GridRecords TakeTableRecords(size_t ordinal);

private:
    struct OpenTable {
        size_t ordinal;
        RXmlPrevTable table;
    };

    std::vector<OpenTable> open_;
    std::unordered_map<size_t, GridRecords> finished_;
};

}  // namespace wordml
