/*
 * Gathers tab stops in a map keyed by position, so that a position holds one stop and the result
 * comes out in ascending order. Cleared positions are kept apart and take effect only in Inherit,
 * which therefore has to follow Read and Add and precede GetStops.
 */
#include "import/text/formatting/tab_store.h"

#include <algorithm>

#include "common/para_words.h"
#include "xmlfx/attr_set.h"

namespace wordml {

void RXmlTabStore::Clear() {
    stops_.clear();
    cleared_.clear();
}

void RXmlTabStore::Read(const XmlRoAttr& tabs) {
    size_t count = 0;
    for (const XmlAttrPtr& tab : tabs) {
        if (tab->GetToken() != tok::w::tab) continue;
        const TabKind kind = tab->FindEnum(tok::w::val, kTabKinds).value_or(TabKind::Left);
        if (const auto pos = tab->FindSigned(tok::w::pos)) {
            // Held in 16 bits: a wider position becomes the nearest that they hold, not another.
            const auto position = static_cast<int16_t>(std::clamp<int32_t>(*pos, INT16_MIN, INT16_MAX));
            if (kind == TabKind::Clear) {
                // Only noted for now: the stop to be cleared may come from a style whose stops are
                // added later.
                cleared_.push_back(position);
            } else {
                stops_[position] = {position, kind,
                                    tab->FindEnum(tok::w::leader, kTabLeaders).value_or(TabLeader::None)};
            }
        }
        // The limit counts the tabs read in this call, not the stops stored: two at one position
        // count twice, and clearing ones not at all.
        if (kind != TabKind::Clear && ++count == kMaxTabStops) break;
    }
}

void RXmlTabStore::Add(const TabStops& stops) {
    for (const TabStop& stop : stops) stops_[stop.position] = stop;
}

void RXmlTabStore::AddMissing(const TabStops& stops) {
    for (const TabStop& stop : stops) stops_.try_emplace(stop.position, stop);
}

void RXmlTabStore::Inherit(const TabStops& stops) {
    AddMissing(stops);
    // Erasing must follow the adding, or the style would bring the cleared stops back.
    for (const int32_t position : cleared_) stops_.erase(position);
}

TabStops RXmlTabStore::GetStops(size_t max_count) const {
    TabStops stops;
    stops.reserve(std::min(stops_.size(), max_count));
    // When there are too many, those at the lowest positions are kept: 720, 1440 and 2160 with a
    // limit of 2 give 720 and 1440.
    for (auto stop = stops_.begin(); stop != stops_.end() && stops.size() < max_count; ++stop) {
        stops.push_back(stop->second);
    }
    return stops;
}

}  // namespace wordml
