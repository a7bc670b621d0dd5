#include "export/content/peripherals/peripherals.h"

#include <algorithm>
#include <tuple>

namespace wordml {
namespace {

bool ComesBefore(const RXmlBoundary& a, const RXmlBoundary& b) {
    return std::tie(a.position, a.side) < std::tie(b.position, b.side);
}

}  // namespace

RXmlPeripherals::RXmlPeripherals() = default;

RXmlPeripherals::~RXmlPeripherals() = default;

// The order here is that of the markers at one position: bookmarks, comments, footnotes, endnotes, permissions.
void RXmlPeripherals::Init(RXmlExportContext& /*context*/) {}

void RXmlPeripherals::AddBoundary(Range range, IRPeriperalExporter& peripheral) {
    boundaries_.push_back({range.start, BoundarySide::Start, &peripheral});
    if (!range.IsEmpty()) boundaries_.push_back({range.End(), BoundarySide::End, &peripheral});
}

void RXmlPeripherals::GetBoundaries(Range run, std::vector<RXmlBoundary>& boundaries) {
    if (!is_sorted_) SortBoundaries();
    boundaries.clear();
    auto boundary = std::lower_bound(boundaries_.begin(), boundaries_.end(), RXmlBoundary{run.start}, ComesBefore);
    for (; boundary != boundaries_.end() && boundary->position <= run.End(); ++boundary) {
        const Cp neighbours = boundary->side == BoundarySide::End ? run.start : run.End();
        if (boundary->position != neighbours) boundaries.push_back(*boundary);
    }
}

void RXmlPeripherals::SortBoundaries() {
    std::stable_sort(boundaries_.begin(), boundaries_.end(), ComesBefore);
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
    is_sorted_ = true;
}

void RXmlPeripherals::SetCharExporter(char16_t character, IRPeriperalCharExporter& exporter) {
    char_exporters_[character] = &exporter;
}

IRPeriperalCharExporter* RXmlPeripherals::GetCharExporter(char16_t character) const {
    const auto found = char_exporters_.find(character);
    return found != char_exporters_.end() ? found->second : nullptr;
}

}  // namespace wordml
