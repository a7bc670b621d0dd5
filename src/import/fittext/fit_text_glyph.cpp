/*
 * Measures one character of fit text and keeps what Fit needs: its width, its scale and its units
 * of spacing. The constructor picks the font and works out the unscaled width; HalveSpace,
 * DoubleUnits and AutoSpace then adjust it to its surroundings, and ScaledWidth gives the width at
 * a scale. DoubleUnits has to come before AutoSpace, or the half unit that AutoSpace adds would be
 * doubled too.
 */
#include "import/fittext/fit_text_glyph.h"

#include <algorithm>

#include "model/span_props.h"
#include "runtime/numbers.h"
#include "runtime/unicode_blocks.h"

namespace wordml {
namespace {

constexpr CodeRange kHalfwidthKatakana{0xFF61, 0xFF9F};
constexpr CodeRange kHalfwidthSymbols{0xFFE8, 0xFFEE};

// The scales at which an East Asian letter that is thickened for bold text grows by one font unit.
constexpr int32_t kScaleStepTable[] = {42, 43, 44, 45, 46, 47, 50, 53, 56, 57, 58, 59, 60, 63, 66, 67,
                                       68, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 83, 88, 89};
constexpr int32_t kWord97UnitsPerEm = 1000;

constexpr bool IsAsciiLetter(char32_t character) {
    return CodeRange{u'A', u'Z'}.Contains(character) || CodeRange{u'a', u'z'}.Contains(character);
}

FontIndex SelectFontByHint(const BagPtr& run) {
    switch (PropBagGetValue(run, SpanProp_FontHint)) {
        case FontHint::Default: return PropBagGetValue(run, SpanProp_FontHAnsi);
        case FontHint::Fareast: return PropBagGetValue(run, SpanProp_FontFareast);
        case FontHint::Complex: return PropBagGetValue(run, SpanProp_FontCs);
        default: return 0;
    }
}

// The schema's default is font 0, but that is merely the first that a file declares.
FontIndex SelectAsciiFont(const BagPtr& run) {
    // Where the run sets no font, a FontScript takes the place of the index; FitTextFonts looks up
    // a negative index as a script's default font.
    return PropBagFind(run, SpanProp_FontAscii).value_or(static_cast<FontIndex>(FontScript::Ascii));
}

FontIndex SelectFont(const BagPtr& run, char32_t character, CharClass char_class) {
    // This comes before the character class, because a symbol names its font in a property of its
    // own.
    if (character == ch::kSymbol && PropBagGetValue(run, SpanProp_IsSymbol)) {
        return PropBagGetValue(run, SpanProp_SymFont);
    }
    switch (char_class) {
        case CharClass::Ascii: return SelectAsciiFont(run);
        case CharClass::Fareast: return PropBagGetValue(run, SpanProp_FontFareast);
        case CharClass::HighAnsi: return PropBagGetValue(run, SpanProp_FontHAnsi);
        case CharClass::ByHint: return SelectFontByHint(run);
        case CharClass::Complex: return PropBagGetValue(run, SpanProp_FontCs);
        default: return 0;
    }
}

bool IsProportionalJapaneseFont(const FontMetrics& font) {
    using namespace code_page_bit;
    // Of the three code pages the font must have the Japanese alone; one that also covers Korean
    // does not count.
    return !font.is_monospaced && (font.code_pages & (kJapanese | kSimplifiedChinese | kKorean)) == kJapanese;
}

float ToTwips(int32_t length, int32_t units_per_em, int32_t size) {
    // The product is formed in double, where it cannot overflow an integer. An advance of 1024 in
    // an em of 2048 at size 240 gives 120.
    return static_cast<float>(static_cast<double>(length) * size / units_per_em);
}

}  // namespace

RFitTextGlyph::RFitTextGlyph(FitTextFonts& fonts, const BagPtr& run, char32_t character)
    : character_(character),
      size_(PropBagGetValue(run, SpanProp_Size)),
      scale_(PropBagGetValue(run, SpanProp_CharScale)),
      class_(CharClassOf(character)),
      is_bold_(PropBagGetValue(run, SpanProp_Bold) != Toggle::Off) {
    // A scale of 0 is taken as unscaled, so that the text does not shrink to nothing.
    if (scale_ == 0) scale_ = kUnscaled;
    is_fareast_ = class_ == CharClass::Fareast ||
                  (class_ == CharClass::ByHint && PropBagGetValue(run, SpanProp_FontHint) == FontHint::Fareast);

    const FontStyle style{is_bold_, PropBagGetValue(run, SpanProp_Italic) != Toggle::Off};
    const auto [metrics, glyph] = fonts.LookupGlyph(SelectFont(run, character, class_), style, character);
    metrics_ = metrics;
    // Raised or lowered text has a smaller size, so this must come before the width is computed,
    // and after metrics_ is set, which it reads.
    if (const VertAlign align = PropBagGetValue(run, SpanProp_VertAlign); align != VertAlign::Baseline) {
        ApplyVertAlign(align > VertAlign::Baseline);
    }
    // Ideographs and Hangul count as one em whatever advance the font states, and so does a
    // character without a glyph, for which there is no advance to read.
    const bool is_one_em = !glyph || IsIdeographOrHangul(character);
    width_ = is_one_em ? static_cast<float>(size_) : ToTwips(glyph->advance, metrics->units_per_em, size_);
}

float RFitTextGlyph::ScaledWidth(int32_t scale, bool word97) const {
    if (scale == kUnscaled) return width_ + extra_;
    const float factor = static_cast<float>(scale) / kUnscaled;
    // Other characters simply shrink or grow in proportion, along with any extra space.
    if (!IsEastAsianLetter(character_)) return (width_ + extra_) * factor;
    // This holds for bold text whose font is not bold itself. The search is binary, so
    // kScaleStepTable must stay sorted.
    if (is_bold_ && !metrics_->is_bold && std::ranges::binary_search(kScaleStepTable, scale)) {
        return width_ * factor + ToTwips(1, word97 ? kWord97UnitsPerEm : metrics_->units_per_em, size_);
    }
    return ToTwips(Bmr_GetScaleWidth(*metrics_, character_, scale), metrics_->units_per_em, size_) + extra_ * factor;
}

bool RFitTextGlyph::IsNarrowPair(const RFitTextGlyph* previous, const RFitTextGlyph* next) {
    const auto is_narrow = [](const RFitTextGlyph* glyph) {
        // Null stands for a missing neighbor, so a glyph at either end of the text is not between
        // a narrow pair.
        return glyph && !glyph->IsSpace() && glyph->class_ == CharClass::Ascii;
    };
    return is_narrow(previous) && is_narrow(next);
}

void RFitTextGlyph::HalveSpace() {
    // Half of the size after any raising or lowering, in place of the font's own advance for the
    // space.
    width_ = static_cast<float>(size_) / 2;
}

void RFitTextGlyph::DoubleUnits() {
    // Spacing is shared out by units, so a glyph with doubled units gets twice as much. East Asian
    // glyphs are doubled unless they keep a single unit, and of the others just the spaces.
    if (is_fareast_ ? !KeepsSingleUnit() : IsSpace()) units_ *= 2;
}

// A quarter of an em parts an East Asian letter from a Latin letter or a digit.
void RFitTextGlyph::AutoSpace(const RFitTextGlyph& next, bool at_letters, bool at_digits) {
    const auto are_parted = [&](char32_t east_asian, char32_t other) {
        return IsEastAsianLetter(east_asian) &&
               ((at_letters && IsAsciiLetter(other)) || (at_digits && CodeRange{u'0', u'9'}.Contains(other)));
    };
    // Both orders are tested, an East Asian letter before a Latin one and after it. The space is
    // added to this glyph, the earlier of the two.
    if (!are_parted(character_, next.character_) && !are_parted(next.character_, character_)) return;
    extra_ = static_cast<float>(size_) / 4;
    // The units add up while the extra space is merely set, so call this once for each pair.
    units_ += 0.5F;
}

// The font's own size for raised or lowered text counts only where that and its offsets are plausible.
void RFitTextGlyph::ApplyVertAlign(bool raised) {
    constexpr float kUsualFactor = 0.6F;
    constexpr float kLeastFactor = 0.5F;
    constexpr double kMaxSubscriptOffset = 0.501953125;
    constexpr double kMaxSuperscriptOffset = 0.751953125;

    const auto em = static_cast<float>(metrics_->units_per_em);
    const float own = static_cast<float>(raised ? metrics_->superscript.size : metrics_->subscript.size) / em;
    // Both offsets are checked, whichever way the text is shifted. In an em of 1000, a stated size
    // of 750 turns 240 into 180; a stated 450 is below one half, so 0.6 is used and gives 144.
    const bool is_plausible = own >= kLeastFactor && metrics_->subscript.offset <= em * kMaxSubscriptOffset &&
                              metrics_->superscript.offset <= em * kMaxSuperscriptOffset;
    size_ = SaturateTruncated(static_cast<double>(size_) * (is_plausible ? own : kUsualFactor));
}

bool RFitTextGlyph::KeepsSingleUnit() const {
    // Halfwidth forms keep one unit in any font. Otherwise it takes a proportional Japanese font,
    // and then ideographs and Hangul are still excepted.
    if (kHalfwidthKatakana.Contains(character_) || kHalfwidthSymbols.Contains(character_)) return true;
    return IsProportionalJapaneseFont(*metrics_) && !IsIdeographOrHangul(character_);
}

}  // namespace wordml
