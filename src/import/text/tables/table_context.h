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

private:
    RXmlImportContext& context_;
    std::vector<std::unique_ptr<RXmlTable>> tables_;
};

}  // namespace wordml
