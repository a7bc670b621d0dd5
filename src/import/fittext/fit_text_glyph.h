// One character of a fit-text range, measured. Widths and sizes are in twips.
#pragma once

#include "import/fittext/char_class.h"
#include "import/fittext/fit_text_fonts.h"
#include "model/property_bag.h"
#include "model/text.h"

namespace wordml {

inline constexpr int32_t kUnscaled = 100;

class RFitTextGlyph {
public:
    // The run's properties must be resolved.
    RFitTextGlyph(FitTextFonts& fonts, const BagPtr& run, char32_t character);

    bool IsSpace() const { return character_ == u' '; }
    int32_t GetScale() const { return scale_; }

    // How many times the run's character spacing counts for this character.
    float GetUnits() const { return units_; }

    // With the automatic space that follows the character.
    float ScaledWidth(int32_t scale, bool word97) const;

    // ---- What the paragraph and the neighbours change

    // Either neighbour may be null.
    static bool IsNarrowPair(const RFitTextGlyph* previous, const RFitTextGlyph* next);

    void HalveSpace();
    void DoubleUnits();
    void AutoSpace(const RFitTextGlyph& next, bool at_letters, bool at_digits);

private:
    void ApplyVertAlign(bool raised);
    bool KeepsSingleUnit() const;

    const FontMetrics* metrics_ = nullptr;
    char32_t character_;
    int32_t size_;
    int32_t scale_;
    float width_ = 0;
    float extra_ = 0;
    float units_ = 1;
    CharClass class_;
    bool is_fareast_ = false;  // by its class or by the run's hint
    bool is_bold_;
};

}  // namespace wordml
