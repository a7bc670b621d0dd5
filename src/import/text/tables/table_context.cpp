#include "import/text/tables/table_context.h"

#include "import/core/import_context.h"
#include "import/core/prepass/tables/prev_table_context.h"
#include "import/core/story_slot.h"
#include "import/text/tables/table.h"
#include "import/text/tables/table_styles.h"
#include "runtime/registry.h"

namespace wordml {
namespace {

// Lets the host's other components see whether a table is half built.
void ReportTableEnded(bool ended) {
    RegSetValueI("Application Settings", "ICTableCntTmp", ended ? 1 : 0);
}

}  // namespace

RXmlTableContext::RXmlTableContext(RXmlImportContext& context) : context_(context) {}

RXmlTableContext::~RXmlTableContext() = default;

void RXmlTableContext::BeginTable(const TableRoom& room) {
    GridRecords records = context_.GetPrevTableContext().TakeTableRecords(context_.GetElementOrdinal());
    // Nesting is counted within a story: a table in a note whose reference stands in a cell is an outermost one.
    const RXmlTable* enclosing = context_.GetCurrentStory().GetTableDepth() > 0 ? GetCurrentTable() : nullptr;
    tables_.push_back(std::make_unique<RXmlTable>(context_, room, enclosing, std::move(records)));
    context_.GetCurrentStory().PushNestLevel();
    context_.GetTableStyles().PushTableStyle();
    ReportTableEnded(false);
}

void RXmlTableContext::EndTable() {
    tables_.back()->ReissueLastRow();
    context_.GetTableStyles().PopTableStyle();
    context_.GetCurrentStory().PopTableNest();
    tables_.pop_back();
    ReportTableEnded(true);
}

void RXmlTableContext::Clear() {
    if (!tables_.empty()) ReportTableEnded(true);
    tables_.clear();
}

RefPtr<RCellProps> RXmlTableContext::ShareCells(std::vector<BagPtr>& cells) {
    // A cell is most often formatted like its neighbour, which is cheaper to compare with than to look up.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = i > 0 && cells[i]->Equals(*cells[i - 1]) ? cells[i - 1] : cell_pool_.Share(cells[i]);
    }
    return row_pool_.Share(MakeRef<RCellProps>(cells));
}

}  // namespace wordml
