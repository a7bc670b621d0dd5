// The words with which the format describes a style.
#pragma once

#include "hostapi/style_sheet.h"
#include "model/enum_name_map.h"

namespace wordml {

inline constexpr auto kStyleTypes = LoadEnumTable<StyleType>({
    {"paragraph", StyleType::Paragraph},
    {"character", StyleType::Character},
    {"table", StyleType::Table},
    {"list", StyleType::List},
});

}  // namespace wordml
