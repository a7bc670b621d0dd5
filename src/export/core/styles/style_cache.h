// The styles that an export defines: their order, their ids, and their formatting as export records.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hostapi/style_sheet.h"

namespace wordml {

class RXmlExportContext;
class StyleToggleChain;
struct RXmlStyleEntry;

class RXmlStyleCache {
public:
    explicit RXmlStyleCache(RXmlExportContext& context);
    ~RXmlStyleCache();

    // Selects the styles that are in use or default, and those that they refer to.
    void Fill(IRDocument& document);

    // Needs the list context loaded: a style may be numbered.
    void BuildRecords();

    // Null for no style and for one that is not saved.
    const RXmlStyleEntry* FindEntry(const IRStyle* style) const { return Find(style); }

    // Nothing in the same cases. An id lives as long as the cache.
    std::optional<WStrView> GetStyleId(const IRStyle* style) const;
    std::optional<WStrView> GetStyleIdByName(WStrView own_name) const;

    // For any style, saved or not.
    StyleToggleChain GetToggleChain(const IRStyle* style) const;

    // In the order of output. Some places are empty.
    const std::vector<std::unique_ptr<RXmlStyleEntry>>& GetEntries() const { return entries_; }

private:
    class Collected;

    RXmlStyleEntry* Find(const IRStyle* style) const;
    void CollectStyle(const IRStyle& selected, Collected& collected);
    void AddStyle(const IRStyle& style);
    WStr MakeStyleId(const IRStyle& style);
    void BuildEntry(RXmlStyleEntry& entry);

    RXmlExportContext& context_;
    const IRStyleSheet* sheet_ = nullptr;
    std::vector<std::unique_ptr<RXmlStyleEntry>> entries_;
    // By the host's style. A document may have many thousands of styles: a sorted list holds them in a third of the
    // memory of a hash map.
    std::vector<std::pair<const IRStyle*, RXmlStyleEntry*>> by_style_;
    mutable std::pair<const IRStyle*, RXmlStyleEntry*> last_found_{};
    int32_t id_counter_ = 0;
};

}  // namespace wordml
