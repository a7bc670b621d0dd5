// The tables that are open in the second pass.
#pragma once

#include <memory>
#include <vector>

#include "model/content_pool.h"
#include "model/table_props.h"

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

    // The cells of a row, each replaced by the first of its like, as one list for all rows with the same cells. Many
    // rows and small tables of a document are formatted alike, and those of one way take no memory of their own.
    RefPtr<RCellProps> ShareCells(std::vector<BagPtr>& cells);

private:
    RXmlImportContext& context_;
    std::vector<std::unique_ptr<RXmlTable>> tables_;
    ContentPool<RPropertyBag> cell_pool_;
    ContentPool<RCellProps> row_pool_;
};

}  // namespace wordml
