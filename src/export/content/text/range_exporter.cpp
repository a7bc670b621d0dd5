#include "export/content/text/range_exporter.h"

#include "export/content/tables/table_exporter.h"
#include "export/content/text/para_exporter.h"
#include "export/core/export_context.h"
#include "export/core/field_state.h"
#include "export/core/state_stack.h"
#include "model/frame_atom.h"
#include "model/para_props.h"

namespace wordml {
namespace {

// Of the containers that begin at one paragraph, the outermost.
uint16_t LowestContainerBit(uint32_t containers) {
    for (const uint16_t bit : {TableNesting::kInFrame, TableNesting::kInTable, TableNesting::kInOtherContainer}) {
        if (containers & bit) return bit;
    }
    return 0;
}

// Where a paragraph stands, as far as that is not settled by the containers that are already open.
struct Placement {
    Placement(const BagPtr& paragraph, uint32_t open_containers) {
        const TableNesting nesting = PropBagGetValue(paragraph, ParaProp_TableNesting);
        containers = nesting.flags & ~open_containers;
        ends_row =
            IsInTable() && nesting.depth <= 1 && PropBagGetValue(paragraph, ParaProp_TableMark) == TableMark::RowEnd;
    }

    bool IsInTable() const { return containers & TableNesting::kInTable; }

    // A frame that holds whole rows may end between two. Any other frame lies inside a cell, and to cut the table there
    // would lose the row.
    bool IsTiedTo(const Placement& next) const {
        return IsInTable() && next.IsInTable() && !(ends_row && (containers & TableNesting::kInFrame));
    }

    uint32_t containers = 0;
    bool ends_row = false;  // of an outermost table
};

bool FramesDiffer(const RFrameAtom* previous, const RFrameAtom* current) {
    return previous && current && previous != current &&
           !PropBagEquals(previous->GetProperties(), current->GetProperties());
}

template <class Exporter>
Exporter& CreateOnFirstNeed(std::unique_ptr<Exporter>& exporter, RXmlExportContext& context) {
    if (!exporter) exporter = std::make_unique<Exporter>(context);
    return *exporter;
}

}  // namespace

// Cuts a stretch of framed paragraphs where the frame changes, so that no table reaches from one frame into the next.
class RXmlParaGroupExporter {
public:
    explicit RXmlParaGroupExporter(RXmlExportContext& context) : context_(context), nested_exporter_(context) {}

    void Export(Range range);

private:
    RXmlExportContext& context_;
    RXmlRangeExporter nested_exporter_;
};

void RXmlParaGroupExporter::Export(Range range) {
    const auto iterator = context_.CreateReadIterator(range);
    Cp group_start = range.start;
    RefPtr<RFrameAtom> group_frame;
    for (Placement previous({}, 0); iterator && !iterator->IsAtEnd(Unit::Paragraph); iterator->Next(Unit::Paragraph)) {
        const BagPtr paragraph = iterator->GetProperties(Unit::Paragraph);
        const Placement placement(paragraph, 0);
        RFrameAtom* frame = PropBagGetValue(paragraph, ParaProp_BlockGroup);
        if (!previous.IsTiedTo(placement) && FramesDiffer(group_frame.get(), frame)) {
            const Cp start = iterator->GetRange(Unit::Paragraph, Clip::ToLimits).start;
            nested_exporter_.ExportRange(Range::Between(std::exchange(group_start, start), start));
        }
        if (frame) group_frame = frame;  // the mark that ends a row names none
        previous = placement;
    }
    nested_exporter_.ExportRange(Range::Between(group_start, range.End()));
}

RXmlRangeExporter::RXmlRangeExporter(RXmlExportContext& context) : context_(context) {}

RXmlRangeExporter::~RXmlRangeExporter() = default;

void RXmlRangeExporter::ExportRange(Range range) {
    const auto iterator = range.IsEmpty() ? nullptr : context_.CreateStoryIterator(range.start);
    if (!iterator) return;
    iterator->SetLimits(range);

    const StoryKind story = context_.GetStoryTypeAt(range.start);
    const RXmlFieldState::StoryScope field_scope(context_.GetFieldState(), story);
    const uint32_t open_containers = context_.GetStateStack().CombinedFlags(story);
    while (!iterator->IsAtEnd(Unit::Paragraph)) {
        const Block block = NextBlock(*iterator, open_containers);
        if (block.container) {
            ExportContainer(block, story);
        } else {
            CreateOnFirstNeed(para_exporter_, context_).ExportPara(block.range, block.paragraph);
        }
    }
}

RXmlRangeExporter::Block RXmlRangeExporter::NextBlock(IRReadIterator& iterator, uint32_t open_containers) {
    Block block{iterator.GetRange(Unit::Paragraph, Clip::ToLimits), 0, iterator.GetProperties(Unit::Paragraph)};
    Placement last(block.paragraph, open_containers);
    block.container = LowestContainerBit(last.containers);

    while (iterator.Next(Unit::Paragraph) && block.container) {
        const Placement next(iterator.GetProperties(Unit::Paragraph), open_containers);
        if (!(next.containers & block.container) && !last.IsTiedTo(next)) break;
        block.range = Range::Between(block.range.start, iterator.GetRange(Unit::Paragraph, Clip::ToLimits).End());
        last = next;
    }
    return block;
}

// The format has nothing for the third kind of container.
void RXmlRangeExporter::ExportContainer(const Block& block, StoryKind story) {
    context_.GetStateStack().Push({story, block.container});
    if (block.container == TableNesting::kInFrame) CreateOnFirstNeed(group_exporter_, context_).Export(block.range);
    if (block.container == TableNesting::kInTable) CreateOnFirstNeed(table_exporter_, context_).Export(block.range);
    context_.GetStateStack().Pop();
}

}  // namespace wordml
