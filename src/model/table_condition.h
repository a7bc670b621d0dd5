// The places in a table that a table style can format apart from the rest.
#pragma once

#include <cstdint>

namespace wordml {

enum class TableCondition {
    WholeTable,
    FirstRow,
    LastRow,
    FirstCol,
    LastCol,
    Band1Vert,
    Band2Vert,
    Band1Horz,
    Band2Horz,
    NeCell,
    NwCell,
    SeCell,
    SwCell,
};

inline constexpr int32_t kTableConditionCount = 13;

// The conditions that hold at one place: the twelve binary digits of a w:cnfStyle, of which FirstRow is the first.
using ConditionMask = uint32_t;

inline constexpr ConditionMask kAllConditions = 0xFFF;

constexpr ConditionMask MaskOf(TableCondition condition) {
    return (kAllConditions + 1) >> static_cast<int>(condition) & kAllConditions;
}

// The order in which a place takes the formats of its conditions: the first to set a property keeps it, except that
// the bands overwrite all others.
inline constexpr TableCondition kConditionsByPriority[] = {
    TableCondition::NwCell,    TableCondition::SwCell,    TableCondition::NeCell,    TableCondition::SeCell,
    TableCondition::FirstRow,  TableCondition::LastRow,   TableCondition::FirstCol,  TableCondition::LastCol,
    TableCondition::Band2Vert, TableCondition::Band1Vert, TableCondition::Band2Horz, TableCondition::Band1Horz};

inline constexpr ConditionMask kBandConditions = MaskOf(TableCondition::Band1Vert) | MaskOf(TableCondition::Band2Vert) |
                                                 MaskOf(TableCondition::Band1Horz) | MaskOf(TableCondition::Band2Horz);

}  // namespace wordml
