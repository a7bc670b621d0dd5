// The common part of the peripherals whose items are the range objects of one kind.
#pragma once

#include <map>

#include "export/content/peripherals/peripherals.h"
#include "export/core/export_context.h"
#include "hostapi/range_objects.h"

namespace wordml {

// An item is filed at its start and at its end, or once when its length is 0.
enum class FilingKind { Start, Point, End };

// Info is what the peripheral needs to know of an item.
template <RangeKind Kind, class Info>
class RPeriperalAbstract : public IRPeriperalExporter {
public:
    void Init(RXmlExportContext& context) override { context_ = &context; }

    void Prepare() override {
        auto* tables = Query<IRRangeObjectTables>(context_->GetDocument());
        if (!tables) return;
        uint32_t ordinal = 0;
        for (IRRangeObject* item = tables->GetTable(Kind).GetFirst(); item; item = item->GetNext()) {
            AddItem(ordinal++, *item);
        }
    }

protected:
    struct Entry {
        FilingKind filing;
        uint32_t id;
        Info info;
    };

    virtual Info ReadInfo(const IRRangeObject& item) = 0;

    // The id of the table's item with that ordinal.
    virtual uint32_t GetSelf(uint32_t ordinal) { return ordinal; }

    virtual void AddItem(uint32_t ordinal, const IRRangeObject& item) {
        const uint32_t id = GetSelf(ordinal);
        Insert(item.GetRange(), id, ReadInfo(item));
    }

    // Files the item, and has the runs cut at its edges.
    virtual void Insert(Range range, uint32_t id, Info info) {
        File(range, id, std::move(info));
        context_->GetPeripherals().AddBoundary(range, *this);
    }

    void File(Range range, uint32_t id, Info info) {
        if (range.IsEmpty()) {
            items_.emplace(range.start, Entry{FilingKind::Point, id, std::move(info)});
        } else {
            items_.emplace(range.start, Entry{FilingKind::Start, id, info});
            items_.emplace(range.End(), Entry{FilingKind::End, id, std::move(info)});
        }
    }

    // The first entry filed under the position that `matches`, or null.
    const Entry* FindEntryAt(Cp position, const auto& matches) const {
        for (auto [item, last] = items_.equal_range(position); item != last; ++item) {
            if (matches(item->second)) return &item->second;
        }
        return nullptr;
    }

    // The usual ExportAt: both functions take an Entry, and a point gets both markers at once.
    void ExportMarkers(Cp position, BoundarySide side, const auto& write_start, const auto& write_end) const {
        for (auto [item, last] = items_.equal_range(position); item != last; ++item) {
            const Entry& entry = item->second;
            if ((entry.filing == FilingKind::End) != (side == BoundarySide::End)) continue;
            if (entry.filing != FilingKind::End) write_start(entry);
            if (entry.filing != FilingKind::Start) write_end(entry);
        }
    }

    RXmlExportContext& GetContext() const { return *context_; }

private:
    RXmlExportContext* context_ = nullptr;
    std::multimap<Cp, Entry> items_;
};

}  // namespace wordml
