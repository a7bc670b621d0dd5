/*
 * Chooses scale and spacing so that a run of measured glyphs fills a given width. Fit tries three
 * ways in turn: spread the text at its own scales, spread it unscaled, and, if it is still too
 * wide, compress it. Spacing is counted per unit, and a glyph may have more than one.
 */
#include "import/fittext/fit.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace wordml {
namespace {

constexpr int32_t kLeastScale = 15;

int32_t Round(double value) {
    return SaturateTruncated(value + 0.5);
}

class Fitter {
public:
    Fitter(std::span<const RFitTextGlyph> glyphs, int32_t width, bool word97)
        : glyphs_(glyphs), last_(glyphs.back()), width_(width), word97_(word97) {
        // The last glyph is left out because its spacing is worked out apart, from the remainder.
        for (const RFitTextGlyph& glyph : glyphs.first(glyphs.size() - 1)) units_ += glyph.GetUnits();
    }

    // At one scale, or with each character at its own.
    double SumWidths(std::optional<int32_t> scale) const {
        double sum = 0;
        for (const RFitTextGlyph& glyph : glyphs_) sum += glyph.ScaledWidth(scale.value_or(glyph.GetScale()), word97_);
        return sum;
    }

    FitValues Spread(int32_t natural_width, std::optional<int32_t> scale) const {
        const double room = width_ - natural_width;
        // With one glyph units_ is 0, so the division below must not be reached; all the room goes
        // to the last spacing.
        if (glyphs_.size() == 1) return {scale, 0, SaturateTruncated(room / last_.GetUnits())};
        const int32_t spacing = SaturateTruncated(room / units_);
        if (spacing == 0) return {scale};
        // With 60 twips of room and 7 units, the spacing is 8, which uses 56, and a last glyph of
        // one unit takes the other 4.
        return {scale, spacing, SaturateTruncated(std::trunc(room - spacing * units_) / last_.GetUnits())};
    }

    // The scale is rounded down. Where that leaves enough room, each character but the last gets one twip of it.
    FitValues Compress(int32_t natural_width) const {
        const int32_t scale = std::max(SaturateTruncated(width_ * kUnscaled / natural_width), kLeastScale);
        const double room = width_ - SumWidths(scale);
        const double rest = room - units_;
        // The first test holds when the room is more than half of units_. With 7 units, a room of
        // 4 gives each unit 1 and the last glyph -3, provided that its width stays positive; a
        // room of 3 goes to the last glyph whole.
        const bool is_spaced = room > std::abs(rest) && last_.ScaledWidth(scale, word97_) + rest > 0;
        return {scale, is_spaced ? 1 : 0, Round((is_spaced ? rest : room) / last_.GetUnits())};
    }

private:
    std::span<const RFitTextGlyph> glyphs_;
    const RFitTextGlyph& last_;
    double width_;
    bool word97_;
    double units_ = 0;  // of all but the last character
};

}  // namespace

std::optional<FitValues> Fit(std::span<const RFitTextGlyph> glyphs, int32_t width, bool word97) {
    const Fitter fitter(glyphs, width, word97);
    const int32_t as_scaled = Round(fitter.SumWidths(std::nullopt));
    // Text whose first glyph is narrowed is not spread as it stands, but goes on to the unscaled
    // attempt.
    if (width >= as_scaled && glyphs.front().GetScale() >= kUnscaled) return fitter.Spread(as_scaled, std::nullopt);

    const int32_t unscaled = Round(fitter.SumWidths(kUnscaled));
    if (width >= unscaled) return fitter.Spread(unscaled, kUnscaled);
    // Compress divides by this width, so 0 has to be caught here.
    return unscaled == 0 ? std::nullopt : std::optional(fitter.Compress(unscaled));
}

}  // namespace wordml
