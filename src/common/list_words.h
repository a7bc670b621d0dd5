// The words with which the format describes a list level.
#pragma once

#include "hostapi/list_table.h"
#include "model/enum_name_map.h"
#include "model/list_level.h"

namespace wordml {

// Has the same ten words as kJustifications, but for an enum of its own and without that table's
// fallback to Both. A word added to one table has to be added to the other if both are to know it.
inline constexpr auto kLevelJustifications = LoadEnumTable<LevelJustification>({
    {"left", LevelJustification::Left},
    {"center", LevelJustification::Center},
    {"right", LevelJustification::Right},
    {"both", LevelJustification::Both},
    {"distribute", LevelJustification::Distribute},
    {"medium-kashida", LevelJustification::MediumKashida},
    {"high-kashida", LevelJustification::HighKashida},
    {"low-kashida", LevelJustification::LowKashida},
    {"list-tab", LevelJustification::ListTab},
    {"thai-distribute", LevelJustification::ThaiDistribute},
});

inline constexpr auto kLevelSuffixes = LoadEnumTable<LevelSuffix>({
    {"Tab", LevelSuffix::Tab},
    {"Space", LevelSuffix::Space},
    {"Nothing", LevelSuffix::Nothing},
});

// Only the first letter of "Multilevel" is a capital, while "SingleLevel" has two; the words are
// kept as the format spells them.
inline constexpr auto kListTypes = LoadEnumTable<ListType>({
    {"SingleLevel", ListType::SingleLevel},
    {"Multilevel", ListType::Multilevel},
    {"HybridMultilevel", ListType::HybridMultilevel},
});

}  // namespace wordml
