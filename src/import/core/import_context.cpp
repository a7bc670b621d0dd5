#include "import/core/import_context.h"

#include "hostapi/font_table.h"

namespace wordml {

RXmlImportContext::RXmlImportContext() = default;
RXmlImportContext::~RXmlImportContext() = default;

Result RXmlImportContext::Attach(IRFilterImportHost& host) {
    document_ = host.GetDocument();
    if (!document_) return Result::Fail;
    flags_ = host.GetImportFlags();
    return Result::Ok;
}

Result RXmlImportContext::Finish() {
    document_ = nullptr;
    return Result::Ok;
}

std::optional<FontIndex> RXmlImportContext::AddFont(WStrView name) {
    if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
    auto* table = Query<IRFontTable>(*document_);
    if (!table) return std::nullopt;
    return fonts_.emplace(name, table->AddFont(InitFontRecord(name))).first->second;
}

}  // namespace wordml
