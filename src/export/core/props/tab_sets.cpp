/*
 * Reduces a paragraph's full set of tab stops to what must be written over its style and list
 * level: the stops of both are gathered into one sorted list, which is then compared with the
 * paragraph's own.
 */
#include "export/core/props/tab_sets.h"

#include <algorithm>
#include <iterator>

namespace wordml {
namespace {

template <class Map>
void AppendTabs(const Map& sets, const typename Map::key_type& key, TabStops& tabs) {
    if (const auto set = sets.find(key); set != sets.end()) {
        tabs.insert(tabs.end(), set->second.begin(), set->second.end());
    }
}

bool HasPosition(const TabStops& tabs, int32_t position) {
    return std::ranges::find(tabs, position, &TabStop::position) != tabs.end();
}

}  // namespace

TabStops RXmlTabSets::NormalizeTabs(const TabStops& tabs, WStrView style_id, std::optional<ListLevelKey> level) const {
    TabStops inherited;
    AppendTabs(by_style, style_id, inherited);
    if (level) AppendTabs(by_list_level, *level, inherited);
    std::ranges::sort(inherited, {}, &TabStop::position);

    TabStops changes;
    std::ranges::copy_if(tabs, std::back_inserter(changes),
                         [&](const TabStop& tab) { return std::ranges::find(inherited, tab) == inherited.end(); });
    for (const TabStop& tab : inherited) {
        // Style and list level may share a position, so the clears already made are checked too:
        // 720 inherited from both and absent from the paragraph is cleared once.
        if (HasPosition(tabs, tab.position) || HasPosition(changes, tab.position)) continue;
        changes.push_back({tab.position, TabKind::Clear});
    }
    return changes;
}

}  // namespace wordml
