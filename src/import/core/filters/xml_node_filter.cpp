/*
 * Removes a fixed list of decorations from a run's resolved properties when the run touches an end
 * of the custom XML node found at its start; other requests pass through unchanged.
 */
#include "import/core/filters/xml_node_filter.h"

#include "hostapi/range_objects.h"
#include "model/span_props.h"

namespace wordml {
namespace {

constexpr PropId kDecorations[] = {
    SpanProp_Strike,         SpanProp_DoubleStrike, SpanProp_Underline, SpanProp_UnderlineKind,
    SpanProp_UnderlineColor, SpanProp_Vanish,       SpanProp_Highlight, SpanProp_ShadingColor,
    SpanProp_Shadow,         SpanProp_Outline,      SpanProp_Emboss,    SpanProp_Imprint,
};

}  // namespace

BagPtr RReadIteratorXMLNodeFilter::GetProperties(Unit unit, Resolve resolve) {
    BagPtr properties = wrapped_->GetProperties(unit, resolve);
    if (unit == Unit::Run && resolve == Resolve::Inherited && IsAtEdgeOfNode()) {
        for (const PropId id : kDecorations) PropBagRemove(properties, id);
    }
    return properties;
}

bool RReadIteratorXMLNodeFilter::IsAtEdgeOfNode() {
    const Range run = wrapped_->GetRange(Unit::Run);
    const IRRangeObject* node = condition_.nodes->LookupObjectAt(run.start);
    // One shared end is enough: in a node from 10 to 30, the runs 10 to 15 and 25 to 30 qualify,
    // but 15 to 25 does not.
    return node && (node->GetRange().start == run.start || node->GetRange().End() == run.End());
}

}  // namespace wordml
