/*
 * Asks the library that the first call loads, and turns its flag and output into an optional.
 */
#include "runtime/color_text.h"

#include "runtime/on_demand.h"

namespace wordml {

std::optional<uint32_t> ParseColorText(WStrView text) {
    static const ColorTextEntries& colors = LoadOnDemand<ColorTextEntries>("libwordml_colors.so", "wordml_color_text");
    // The parser writes this only on success.
    uint32_t rgb = 0;
    return colors.parse(text, rgb) ? std::optional(rgb) : std::nullopt;
}

}  // namespace wordml
