// The words with which the format describes a font.
#pragma once

#include "model/enum_name_map.h"
#include "model/font.h"

namespace wordml {

// These words begin with a capital and those of the two tables below do not, so a new row has to
// copy the format's own spelling.
inline constexpr auto kFontFamilies = LoadEnumTable<FontFamily>({
    {"Auto", FontFamily::Auto},
    {"Roman", FontFamily::Roman},
    {"Swiss", FontFamily::Swiss},
    {"Modern", FontFamily::Modern},
    {"Script", FontFamily::Script},
    {"Decorative", FontFamily::Decorative},
});

inline constexpr auto kFontPitches = LoadEnumTable<FontPitch>({
    {"default", FontPitch::Default},
    {"fixed", FontPitch::Fixed},
    {"variable", FontPitch::Variable},
});

// Complex goes by the short word "cs", which can't be derived from the enumerator's name.
inline constexpr auto kFontHints = LoadEnumTable<FontHint>({
    {"default", FontHint::Default},
    {"fareast", FontHint::Fareast},
    {"cs", FontHint::Complex},
});

}  // namespace wordml
