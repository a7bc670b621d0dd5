// The language tags that the filter knows, and their language ids.
#pragma once

#include <optional>
#include <string>

#include "model/enum_name_map.h"

namespace wordml {

// Of two tags for one language the first is written: Word's own "EN-GB" rather than "EN-UK".
inline constexpr auto kLanguages = LoadEnumTable<int32_t>({
    {"AR-SA", 1025}, {"BG-BG", 1026}, {"CA-ES", 1027}, {"ZH-TW", 1028}, {"CS-CZ", 1029}, {"DA-DK", 1030},
    {"DE", 1031},    {"EL-GR", 1032}, {"EN-US", 1033}, {"FI", 1035},    {"FR", 1036},    {"HE", 1037},
    {"HU", 1038},    {"IS", 1039},    {"IT", 1040},    {"JA", 1041},    {"KO-KR", 1042}, {"NL", 1043},
    {"PL", 1045},    {"PT-BR", 1046}, {"RO", 1048},    {"RU", 1049},    {"HR", 1050},    {"SK", 1051},
    {"SQ", 1052},    {"SV", 1053},    {"TH", 1054},    {"TR", 1055},    {"UR", 1056},    {"ID", 1057},
    {"UK", 1058},    {"BE", 1059},    {"SL", 1060},    {"ET", 1061},    {"LV", 1062},    {"LT", 1063},
    {"FA", 1065},    {"VI", 1066},    {"HY", 1067},    {"EU", 1069},    {"MK", 1071},    {"AF", 1078},
    {"KA", 1079},    {"HI", 1081},    {"MS", 1086},    {"KK", 1087},    {"SW", 1089},    {"ZH-CN", 2052},
    {"DE-CH", 2055}, {"EN-GB", 2057}, {"EN-UK", 2057}, {"ES-MX", 2058}, {"FR-BE", 2060}, {"IT-CH", 2064},
    {"NL-BE", 2067}, {"PT", 2070},    {"SV-FI", 2077}, {"ZH-HK", 3076}, {"DE-AT", 3079}, {"EN-AU", 3081},
    {"FR-CA", 3084}, {"ZH-SG", 4100}, {"EN-CA", 4105}, {"FR-CH", 4108}, {"EN-NZ", 5129}, {"EN-IE", 6153},
    {"EN-ZA", 7177},
});

// A tag of the table in any case, or a language's id in four hexadecimal digits, which the format allows as well.
std::optional<int32_t> FindLanguage(WStrView text);

// The tag of the table, else the id in four hexadecimal digits.
std::string GetLanguageText(int32_t language);

}  // namespace wordml
