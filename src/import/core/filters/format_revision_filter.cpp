/*
 * Chooses between the two states of a tracked formatting change: the current bag, or the former
 * one kept as its sub-bag. GetShownProperties makes that choice first, and a resolved request then
 * has the chosen bag completed by ResolveParaProps or ResolveRunProps, so inheritance starts from
 * the formatting that the view shows.
 */
#include "import/core/filters/format_revision_filter.h"

#include "hostapi/style_sheet.h"
#include "import/core/filters/resolved_props.h"
#include "model/span_props.h"

namespace wordml {
namespace {

constexpr PropId kSizeAndBold[] = {SpanProp_Size, SpanProp_Bold};

bool IsOnlyReformatted(const BagPtr& run) {
    const RevisionMarks* marks = PropBagFind(run, SpanProp_RevisionMarks);
    return marks && marks->formatting.IsSet() && !marks->insertion.IsSet() && !marks->deletion.IsSet();
}

// A size and a weight that both outlasted the change give way to those of the run's style.
void AdoptSizeAndBoldOfStyle(BagPtr& run, const BagPtr& former) {
    const BagPtr style = GetParentStyle(run)->GetProperties();
    for (const PropId id : kSizeAndBold) {
        const PropValue value = PropBagGetValue(run, id);
        // Returning here leaves both properties alone, as nothing is written before both have
        // passed. With size 24 and bold before and after the change, and size 20 without bold in
        // the style, the run takes both from the style; had the size gone from 24 to 28, neither
        // would change.
        if (value.IsZero() || !PropValueEquals(value, PropBagGetValue(former, id))) return;
        if (PropValueEquals(value, PropBagGetValue(style, id))) return;
    }
    if (!style) return;
    for (const PropId id : kSizeAndBold) PropBagSet(run, id, PropBagGetValue(style, id));
}

}  // namespace

BagPtr RReadIteratorFmtRevFilter::GetProperties(Unit unit, Resolve resolve) {
    if (resolve == Resolve::No) return GetShownProperties(unit);
    // A run needs this too: the paragraph style beneath it must be the one shown in this view.
    const BagPtr paragraph = GetShownProperties(Unit::Paragraph);
    if (unit == Unit::Paragraph) return ResolveParaProps(paragraph);
    return ResolveRunProps(GetShownProperties(Unit::Run), GetParentStyle(paragraph));
}

BagPtr RReadIteratorFmtRevFilter::GetShownProperties(Unit unit) {
    BagPtr current = wrapped_->GetProperties(unit);
    BagPtr former = PropBagGetSubBag(current);
    if (!former) return current;
    if (condition_.view == RevisionView::Original) return former;
    // Without a parent, the current bag is laid over the former one, and the merged former bag is
    // the answer.
    if (!PropBagGetParent(current)) {
        PropBagMergeInto(current, former);
        return former;
    }
    PropBagRemove(current, PropSubBag);
    if (unit == Unit::Run && IsOnlyReformatted(current)) AdoptSizeAndBoldOfStyle(current, former);
    return current;
}

}  // namespace wordml
