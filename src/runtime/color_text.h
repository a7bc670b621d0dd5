// Colours written in any of the forms that Qt's QColor reads. Qt's Gui, which holds it, is loaded by the first call.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/wstr.h"

namespace wordml {

// As QColor::rgb(): 0xFFRRGGBB. Nothing for a text that is no colour.
std::optional<uint32_t> ParseColorText(WStrView text);

// What libwordml_colors.so exports as wordml_color_text.
struct ColorTextEntries {
    bool (*parse)(WStrView text, uint32_t& rgb);
};

}  // namespace wordml
