/*
 * Decides whether two styles say the same by checking that each property bag includes the other,
 * leaving out parent links and empty tab blocks. Two tests build on this: one sets a host style
 * against a definition, the other against the application's defaults.
 */
#include "import/text/styles/style_comparison.h"

#include <algorithm>

#include "model/para_props.h"

namespace wordml {
namespace {

// A definition gets its tab block only at the end of w:styles, so an empty block says no more than none.
bool IsIgnored(const PropEntry& entry) {
    const TabStops* tabs = ParaProp_Tabs.Unwrap(entry.value);
    return entry.id == PropParent || (tabs && tabs->empty());
}

// Looks only at the entries of part, so extra ones in bag go unnoticed. PropBagEqual therefore
// asks in both directions.
bool Includes(const BagPtr& bag, const BagPtr& part) {
    const auto entries = PropBagEntries(part);
    return std::all_of(entries.begin(), entries.end(), [&](const PropEntry& entry) {
        const PropValue* value = PropBagFind(bag, entry.id);
        return IsIgnored(entry) || (value && PropValueEquals(*value, entry.value));
    });
}

}  // namespace

bool PropBagEqual(const BagPtr& a, const BagPtr& b) {
    return Includes(a, b) && Includes(b, a);
}

bool ParagraphStyleDiffers(const IRStyle& style, const BagPtr& paragraph, const BagPtr& run) {
    if (PropBagIsEmpty(paragraph) || (run && PropBagIsEmpty(run))) return false;
    if (!PropBagEqual(style.GetProperties(), paragraph)) return true;
    const BagPtr own_run = GetCompanionProperties(&style);
    return own_run && !PropBagEqual(own_run, run);
}

bool EqualsAppDefinition(const IRStyle& style, const IRAppStyleDefaults& defaults) {
    const IRStyle* original = defaults.GetDefaultStyleSheet().GetBuiltinStyle(style.GetBuiltinIndex());
    if (!original || !PropBagEqual(style.GetProperties(), original->GetProperties())) return false;
    const BagPtr run = GetCompanionProperties(&style);
    const BagPtr original_run = GetCompanionProperties(original);
    // Run properties count only where both styles have them.
    return !run || !original_run || PropBagEqual(run, original_run);
}

}  // namespace wordml
