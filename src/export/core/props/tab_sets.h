// A paragraph's bag holds all the tab stops that are in force, while the file names only those that differ from its
// style's and its list level's. The export keeps the stops of both to tell the difference.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "model/tab_stop.h"
#include "runtime/wstr.h"

namespace wordml {

struct ListLevelKey {
    int32_t list_number = 0;
    int32_t level = 0;

    auto operator<=>(const ListLevelKey&) const = default;
};

struct RXmlTabSets {
    std::unordered_map<WStrView, TabStops> by_style;  // by the ids of the style cache
    std::map<ListLevelKey, TabStops> by_list_level;

    // The stops that are not inherited as they are, then a clear tab for each inherited position that has no stop.
    TabStops NormalizeTabs(const TabStops& tabs, WStrView style_id, std::optional<ListLevelKey> level) const;
};

}  // namespace wordml
