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

}  // namespace wordml
