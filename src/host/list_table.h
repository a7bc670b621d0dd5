// The lists of the in-memory document.
#pragma once

#include <memory>

#include "hostapi/list_table.h"
#include "model/content_pool.h"

namespace wordml::host {

class ListTable final : public IRListTable {
public:
    IRList& CreateDefinition(std::optional<uint32_t> lsid) override;
    IRList& CreateList(IRList& definition) override;
    std::vector<IRList*> EnumDefinitions() const override { return definitions_; }

private:
    std::vector<std::unique_ptr<IRList>> objects_;
    std::vector<IRList*> definitions_;
    ContentPool<RPropertyBag> bags_;  // those of the levels
};

}  // namespace wordml::host
