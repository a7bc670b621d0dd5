// The model's numbers and colours as the texts of VML. Each text is read back as the very number that it was made of.
#pragma once

#include <string>

#include "model/enum_name_map.h"
#include "model/shape_types.h"

namespace wordml::vml {

// An empty text means that VML cannot say the value.
using ValueFormat = std::string (*)(int32_t value);

std::string FormatInteger(int32_t value);
std::string FormatBool(int32_t value);

// The shortest decimal number that gives the value when it is multiplied by the scale, then truncated as the import
// does (SnapToWhole) or rounded.
std::string FormatScaled(int64_t value, int32_t scale);

// Of a 16.16 value: as a decimal number, and as 65536ths with the suffix "f".
std::string FormatDecimal(int32_t value);
std::string FormatFraction(int32_t value);

// In points.
std::string FormatTwips(int32_t twips);
std::string FormatEmu(int32_t emu);

// "#rrggbb", never a name; or a reference such as "fill darken(153)".
std::string FormatColor(int32_t color);

// The same for a colour whose red and blue have changed places.
std::string FormatBgrColor(int32_t color);

template <const auto& kWords>
std::string FormatWord(int32_t value) {
    return std::string(LookupEnumName(kWords, static_cast<decltype(kWords.default_value)>(value)));
}

}  // namespace wordml::vml
