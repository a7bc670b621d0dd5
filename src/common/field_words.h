// The words for the marks of a field.
#pragma once

#include "model/enum_name_map.h"
#include "model/text.h"

namespace wordml {

inline constexpr auto kFieldCharTypes = LoadEnumTable<char16_t>({
    {"begin", ch::kFieldBegin},
    {"separate", ch::kFieldSeparator},
    {"end", ch::kFieldEnd},
});

}  // namespace wordml
