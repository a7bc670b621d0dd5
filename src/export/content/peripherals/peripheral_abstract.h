// The common part of the peripherals whose items are the range objects of one kind.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "export/content/peripherals/peripherals.h"
#include "export/core/export_context.h"
#include "hostapi/range_objects.h"
#include "runtime/search.h"

namespace wordml {

// An item is filed at its start and at its end, or once when its length is 0.
enum class FilingKind : uint8_t { Start, Point, End };

// Info is what the peripheral needs to know of an item.
template <RangeKind Kind, class Info>
class RPeriperalAbstract : public IRPeriperalExporter {
public:
    void Init(RXmlExportContext& context) override { context_ = &context; }

    void Prepare() override {
        auto* tables = Query<IRRangeObjectTables>(context_->GetDocument());
        if (!tables) return;
        // By index: an item's GetNext would search the table for the item first.
        const IRRangeObjectTable& table = tables->GetTable(Kind);
        const auto count = static_cast<uint32_t>(table.GetCount());
        items_.reserve(2 * size_t{count});
        for (uint32_t ordinal = 0; ordinal < count; ++ordinal) {
            AddItem(ordinal, *table.GetItem(static_cast<int32_t>(ordinal)));
        }
    }

protected:
    struct Entry {
        Cp position;
        FilingKind filing;
        bool cuts_runs;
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
    virtual void Insert(Range range, uint32_t id, Info info) { File(range, id, std::move(info), true); }

    void File(Range range, uint32_t id, Info info, bool cuts_runs = false) {
        if (range.IsEmpty()) {
            items_.push_back({range.start, FilingKind::Point, cuts_runs, id, std::move(info)});
        } else {
            items_.push_back({range.start, FilingKind::Start, cuts_runs, id, info});
            items_.push_back({range.End(), FilingKind::End, cuts_runs, id, std::move(info)});
        }
        is_sorted_ = false;
    }

    bool CutsRuns() const override { return std::ranges::any_of(items_, &Entry::cuts_runs); }

    Cp AddBoundaries(Range run, std::vector<RXmlBoundary>& boundaries) override {
        const std::span<const Entry> entries = EntriesIn(run.start, run.End());
        for (const Entry& entry : entries) {
            const BoundarySide side = entry.filing == FilingKind::End ? BoundarySide::End : BoundarySide::Start;
            if (entry.cuts_runs) boundaries.push_back({entry.position, side, this});
        }
        const auto behind = static_cast<size_t>(entries.data() + entries.size() - items_.data());
        return behind < items_.size() ? items_[behind].position : std::numeric_limits<Cp>::max();
    }

    // The first entry filed under the position that `matches`, or null.
    const Entry* FindEntryAt(Cp position, const auto& matches) const {
        for (const Entry& entry : EntriesAt(position)) {
            if (matches(entry)) return &entry;
        }
        return nullptr;
    }

    // The usual ExportAt: both functions take an Entry, and a point gets both markers at once.
    void ExportMarkers(Cp position, BoundarySide side, const auto& write_start, const auto& write_end) const {
        for (const Entry& entry : EntriesAt(position)) {
            if ((entry.filing == FilingKind::End) != (side == BoundarySide::End)) continue;
            if (entry.filing != FilingKind::End) write_start(entry);
            if (entry.filing != FilingKind::Start) write_end(entry);
        }
    }

    RXmlExportContext& GetContext() const { return *context_; }

private:
    std::span<const Entry> EntriesAt(Cp position) const { return EntriesIn(position, position); }

    // Those from `first` to `last`, both included, by position and then in the order of filing.
    std::span<const Entry> EntriesIn(Cp first, Cp last) const {
        const auto by_position = [](const Entry& a, const Entry& b) { return a.position < b.position; };
        if (!std::exchange(is_sorted_, true) && !std::is_sorted(items_.begin(), items_.end(), by_position)) {
            std::stable_sort(items_.begin(), items_.end(), by_position);
        }
        const size_t start = FirstFrom(first);
        size_t end = start;
        while (end < items_.size() && items_[end].position <= last) ++end;
        return std::span(items_).subspan(start, end - start);
    }

    // The index of the first entry from the position on. A note or a comment is written from the middle of the text
    // around its reference, so that the reading jumps to another story and back. Each jump would search all the
    // entries, missing the cache at every step, so a hint is kept on either side of the last jump, and the one used is
    // the nearer of those that lie before the position.
    size_t FirstFrom(Cp position) const {
        constexpr size_t kNearSteps = 4;  // a longer step is taken for a jump
        const auto before = [position](const Entry& entry) { return entry.position < position; };
        const auto lies_before = [&](size_t hint) {
            return hint == 0 || (hint <= items_.size() && before(items_[hint - 1]));
        };
        const bool second = lies_before(hints_[1]) && (hints_[1] > hints_[0] || !lies_before(hints_[0]));
        size_t& hint = hints_[second ? 1 : 0];
        const size_t from = hint;
        const size_t found = PartitionPointNear(items_, hint, before);
        if (found < from || found > from + kNearSteps) hints_[second ? 0 : 1] = from;
        return found;
    }

    RXmlExportContext* context_ = nullptr;
    mutable std::vector<Entry> items_;
    mutable bool is_sorted_ = true;
    mutable std::array<size_t, 2> hints_{};
};

}  // namespace wordml
