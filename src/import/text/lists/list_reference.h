// What a w:listPr says: a list and one of its levels.
#pragma once

#include <optional>

#include "model/list_level.h"

namespace wordml {

struct ListReference {
    std::optional<int32_t> number;
    std::optional<int32_t> level;

    bool IsEmpty() const { return !number && !level; }

    // Word saves numbered headings so: another level of the list that the style or base style has.
    bool InheritsList() const { return !number && level && IsListLevel(*level); }

    int32_t GetLevel() const { return level && IsListLevel(*level) ? *level : 0; }

    // A level of a list, as the document states it.
    bool StatesLevel() const { return level && IsListLevel(*level); }
};

}  // namespace wordml
