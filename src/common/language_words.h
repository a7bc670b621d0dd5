// The language tags that the filter knows, and their language ids.
#pragma once

#include "model/enum_name_map.h"

namespace wordml {

inline constexpr auto kLanguages = LoadEnumTable<int32_t>({
    {"AR-SA", 1025},
    {"BG-BG", 1026},
    {"CA-ES", 1027},
    {"ZH-TW", 1028},
    {"CS-CZ", 1029},
    {"DA-DK", 1030},
    {"EL-GR", 1032},
    {"EN-US", 1033},
    {"JA", 1041},
    {"KO-KR", 1042},
    {"TH", 1054},
    {"ZH-CN", 2052},
    {"EN-UK", 2057},
});

}  // namespace wordml
