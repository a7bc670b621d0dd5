// Values that the components of one process leave for each other. They are kept in memory and never reach a disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wordml {

void RegSetValueI(std::string_view section, std::string_view name, int32_t value);
std::optional<int32_t> RegGetValueI(std::string_view section, std::string_view name);

}  // namespace wordml
