// The arithmetic of fit text: the scale and spacing with which measured characters fill a width.
#pragma once

#include <span>

#include "import/fittext/fit_text_glyph.h"

namespace wordml {

struct FitValues {
    std::optional<int32_t> scale;  // without one, each character keeps its own
    int32_t spacing = 0;
    int32_t last_spacing = 0;  // the last character takes up what rounding leaves over
};

// There must be a glyph. Nothing when text without a width would have to be compressed.
std::optional<FitValues> Fit(std::span<const RFitTextGlyph> glyphs, int32_t width, bool word97);

}  // namespace wordml
