#include "export/content/peripherals/peripherals.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>

#include "export/content/drawing/drawing_peripheral.h"
#include "export/content/math/math_peripheral.h"
#include "export/content/peripherals/bookmark_peripheral.h"
#include "export/content/peripherals/comment_peripheral.h"
#include "export/content/peripherals/note_peripheral.h"
#include "export/content/peripherals/permission_peripheral.h"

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
    std::ranges::copy_if(peripherals, std::back_inserter(cutting_), &IRPeriperalExporter::CutsRuns);
    drawing_->Init(context);
}

void RXmlPeripherals::InitLight(RXmlExportContext& context, Range equation) {
    math_ = std::make_unique<RPeripheralMath>();
    math_->Init(context);
    math_->Collect(equation);
    cutting_ = {math_.get()};
    drawing_->Init(context);
}

// Each peripheral reads its own items, which it keeps in order, so that nothing is copied or sorted but the few
// boundaries of one run. Runs are read in order, and most have no boundary: the runs that lie before the next one after
// those of the last run ask no peripheral.
void RXmlPeripherals::GetBoundaries(Range run, std::vector<RXmlBoundary>& boundaries) {
    boundaries.clear();
    if (run.start >= quiet_.start && run.End() < quiet_.End()) return;
    Cp next = std::numeric_limits<Cp>::max();
    for (IRPeriperalExporter* peripheral : cutting_) next = std::min(next, peripheral->AddBoundaries(run, boundaries));
    quiet_ = Range::Between(boundaries.empty() ? run.start : run.End() + 1, next);
    if (boundaries.empty()) return;  // as for most runs
    std::erase_if(boundaries, [&](const RXmlBoundary& boundary) {
        return boundary.position == (boundary.side == BoundarySide::End ? run.start : run.End());
    });
    // Most runs have their boundaries in order already, and a stable sort takes memory each time.
    if (!std::is_sorted(boundaries.begin(), boundaries.end(), ComesBefore)) {
        std::stable_sort(boundaries.begin(), boundaries.end(), ComesBefore);
    }
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
}

void RXmlPeripherals::SetCharExporter(char16_t character, IRPeriperalCharExporter& exporter) {
    char_exporters_[character] = &exporter;
}

IRPeriperalCharExporter* RXmlPeripherals::GetCharExporter(char16_t character) const {
    const auto found = char_exporters_.find(character);
    return found != char_exporters_.end() ? found->second : nullptr;
}

}  // namespace wordml
