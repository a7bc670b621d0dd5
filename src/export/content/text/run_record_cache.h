// The records of the run formats that were used lately. A document has few formats and many runs, and a host shares
// equal bags, so most runs find their record ready.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "model/property_bag.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSpanPr;
}

class RXmlRunRecordCache {
public:
    // Shared, since the text of a note may push the record of its reference out of the cache.
    using Record = std::shared_ptr<const msxml2003::RXmlSpanPr>;

    explicit RXmlRunRecordCache(RXmlExportContext& context) : context_(context) {}

    // The paragraph's bag may be null.
    Record Get(const BagPtr& run, const BagPtr& paragraph);

    // The w:rPr of a record that Get gave out lately, written once for all its runs; null for any other record.
    const std::string* FindMarkup(const msxml2003::RXmlSpanPr& record);

private:
    static constexpr size_t kSlotCount = 2048;
    static constexpr size_t kMarkupCount = 64;

    // The record is held, so that no other can take its address.
    struct Markup {
        Record record;
        std::optional<std::string> text;
    };

    struct Slot {
        BagPtr run;  // held, so that its address cannot pass to another bag
        const IRPropParent* paragraph_style = nullptr;
        Record record;
    };

    Record Build(const BagPtr& run, const BagPtr& paragraph) const;

    static size_t MarkupSlotOf(const msxml2003::RXmlSpanPr* record);

    RXmlExportContext& context_;
    std::array<Slot, kSlotCount> slots_;
    std::array<Markup, kMarkupCount> markups_;
};

}  // namespace wordml
