// The tables that are open in the second pass.
#pragma once

#include <memory>
#include <vector>

namespace wordml {

class RXmlImportContext;
class RXmlTable;
struct TableRoom;

class RXmlTableContext {
public:
    explicit RXmlTableContext(RXmlImportContext& context);
    ~RXmlTableContext();

    // For the w:tbl whose start tag is being read.
    void BeginTable(const TableRoom& room);
    void EndTable();

    // The innermost, or null.
    RXmlTable* GetCurrentTable() const { return tables_.empty() ? nullptr : tables_.back().get(); }

    // Drops the tables that a broken document left open.
    void Clear();

    // The document's w:dontGrowAutofit.
    void SetDontGrowAutofit(bool on) { dont_grow_autofit_ = on; }
    bool IsDontGrowAutofit() const { return dont_grow_autofit_; }

private:
    RXmlImportContext& context_;
    std::vector<std::unique_ptr<RXmlTable>> tables_;
    bool dont_grow_autofit_ = false;
};

}  // namespace wordml
