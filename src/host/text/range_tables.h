// All the range objects of the in-memory document, and how they follow its text.
#pragma once

#include <map>

#include "host/text/range_table.h"

namespace wordml::host {

class RangeTables final : public IRRangeObjectTables {
public:
    explicit RangeTables(Stories& stories);
    ~RangeTables() override;

    IRRangeObjectTable& GetTable(RangeKind kind) override;
    RangeTable& GetOwnTable(RangeKind kind);

    // Called before the story's text changes.
    void PrepareInsertion(const Story& story, Range offsets);
    void PrepareDeletion(const Story& story, Range offsets);

    // Data may hold objects of other tables, and some belongs to services that go before the tables, so the document
    // has all of it let go before any of them goes.
    void ClearData();

private:
    Stories& stories_;
    InsertionPoints insertion_points_{};
    std::map<RangeKind, RangeTable> tables_;
};

}  // namespace wordml::host
