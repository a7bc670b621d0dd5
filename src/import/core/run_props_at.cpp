/*
 * Reads the run formatting beside a position, passing over what the document's view filters out,
 * and strips what belongs only to the characters already there. A position in no story gives an
 * empty bag.
 */
#include "import/core/run_props_at.h"

#include "hostapi/text_structure.h"
#include "import/core/filters/filtered_iterator.h"
#include "model/span_props.h"

namespace wordml {
namespace {

constexpr PropId kSymbolProps[] = {SpanProp_IsSymbol, SpanProp_SymbolData1, SpanProp_SymbolData2, SpanProp_SymFont,
                                   SpanProp_SymChar};

// Over the whole story, with its guard mark.
std::unique_ptr<IRReadIterator> CreateIteratorAt(Cp position, IRDocument& document) {
    const IRStoryTable& stories = Require<IRTextStructure>(document).GetStoryTable();
    const auto story = stories.GetStoryAt(position);
    if (!story) return nullptr;
    const Range range = stories.GetStoryRange(*story);
    const RFilteredIteratorSource source{Require<IRReadIteratorFactory>(document),
                                         CreateViewFilterConditionList(document.GetView())};
    auto iterator = CreateFilteredReadIterator(source, {range.start, range.length + 1});
    if (iterator) iterator->MoveTo(position);
    return iterator;
}

// Removes what belongs to a run's own characters and not to those that follow: its revision marks and its symbol.
void RemoveRunContentProps(BagPtr& run) {
    PropBagRemove(run, SpanProp_RevisionMarks);
    // The other symbol properties are removed only along with the flag that marks the run as a
    // symbol.
    if (!PropBagHas(run, SpanProp_IsSymbol)) return;
    for (const PropId id : kSymbolProps) PropBagRemove(run, id);
}

}  // namespace

BagPtr GetFilteredRunPropsAt(Cp position, IRDocument& document) {
    const auto iterator = CreateIteratorAt(position, document);
    if (!iterator) return PropBagCreate(GetSpanPropSchema());
    // In a paragraph that starts at 10, position 12 reads the character at 11, but position 10
    // reads the one at 10. Stepping back there would take the formatting of the paragraph before.
    if (iterator->GetRange(Unit::Paragraph).start != position) iterator->MoveTo(position - 1);
    BagPtr run = iterator->GetProperties(Unit::Run);
    RemoveRunContentProps(run);
    return run;
}

}  // namespace wordml
