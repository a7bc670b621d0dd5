// The tab stops that a paragraph, style or list level sets and clears, before those of its style are added.
#pragma once

#include <map>

#include "model/tab_stop.h"

namespace wordml {

class XmlRoAttr;

class RXmlTabStore {
public:
    bool IsEmpty() const { return stops_.empty() && cleared_.empty(); }
    void Clear();

    // Both replace the stops at the same positions.
    void Read(const XmlRoAttr& tabs);
    void Add(const TabStops& stops);

    // Adds the stops at the positions that have none yet.
    void AddMissing(const TabStops& stops);

    // Adds the stops of a style, then takes away the cleared ones.
    void Inherit(const TabStops& stops);

    TabStops GetStops(size_t max_count = kMaxTabStops) const;

private:
    std::map<int32_t, TabStop> stops_;
    std::vector<int32_t> cleared_;
};

}  // namespace wordml
