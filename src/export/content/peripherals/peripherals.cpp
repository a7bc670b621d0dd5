#include "export/content/peripherals/peripherals.h"

#include <algorithm>
#include <tuple>

#include "export/content/drawing/drawing_peripheral.h"
#include "export/content/math/math_peripheral.h"
#include "export/content/peripherals/bookmark_peripheral.h"
#include "export/content/peripherals/comment_peripheral.h"
#include "export/content/peripherals/note_peripheral.h"
#include "export/content/peripherals/permission_peripheral.h"
#include "runtime/search.h"

namespace wordml {
namespace {

bool ComesBefore(const RXmlBoundary& a, const RXmlBoundary& b) {
    return std::tie(a.position, a.side) < std::tie(b.position, b.side);
}

}  // namespace

RXmlPeripherals::RXmlPeripherals()
    : bookmark_(std::make_unique<RPeripheralBookmark>()),
      comment_(std::make_unique<RPeripheralComment>()),
      drawing_(std::make_unique<RPeripheralDrawing>()),
      footnote_(std::make_unique<RPeripheralFootnote>()),
      endnote_(std::make_unique<RPeripheralEndnote>()),
      permission_(std::make_unique<RPeripheralExpEditor>()) {}

RXmlPeripherals::~RXmlPeripherals() = default;

// The order here is that of the markers at one position: bookmarks, comments, footnotes, endnotes, permissions.
void RXmlPeripherals::Init(RXmlExportContext& context) {
    IRPeriperalExporter* const peripherals[] = {bookmark_.get(), comment_.get(), footnote_.get(), endnote_.get(),
                                                permission_.get()};
    for (IRPeriperalExporter* peripheral : peripherals) {
        peripheral->Init(context);
        peripheral->Prepare();
    }
    drawing_->Init(context);
}

void RXmlPeripherals::InitLight(RXmlExportContext& context, Range equation) {
    math_ = std::make_unique<RPeripheralMath>();
    math_->Init(context);
    math_->Collect(equation);
    drawing_->Init(context);
}

void RXmlPeripherals::AddBoundary(Range range, IRPeriperalExporter& peripheral) {
    boundaries_.push_back({range.start, BoundarySide::Start, &peripheral});
    if (!range.IsEmpty()) boundaries_.push_back({range.End(), BoundarySide::End, &peripheral});
}

void RXmlPeripherals::GetBoundaries(Range run, std::vector<RXmlBoundary>& boundaries) {
    if (!is_sorted_) SortBoundaries();
    boundaries.clear();
    const auto lies_before = [&](const RXmlBoundary& boundary) { return boundary.position < run.start; };
    auto boundary =
        boundaries_.begin() + static_cast<ptrdiff_t>(PartitionPointNear(boundaries_, last_found_, lies_before));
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
