/*
 * Finds the metrics and glyph for a character in a run's font, turning to a linked font when the
 * glyph is missing. Each lookup first resolves default and alternative fonts, then keeps the
 * metrics by font and style.
 */
#include "import/fittext/fit_text_fonts.h"

#include "hostapi/font_link.h"
#include "hostapi/font_table.h"

namespace wordml {

// The font table is required; the other two interfaces may be null and are tested before use.
FitTextFonts::FitTextFonts(IRDocument& document)
    : table_(Require<IRFontTable>(document)),
      defaults_(Query<IRDefaultFonts>(document)),
      link_(Query<IRFontLink>(document)) {}

FitTextFonts::Match FitTextFonts::LookupGlyph(FontIndex font, FontStyle style, char32_t character) {
    const Match own = LookupInFont(font, style, character);
    const auto linked_name = !own.glyph && character > 0 && link_ ? link_->GetLinkedFontName(character) : std::nullopt;
    if (!linked_name) return own;

    constexpr uint8_t kUnknownCharset = 0xFF;
    FontRecord record = InitFontRecord(*linked_name);
    record.charset = kUnknownCharset;
    const Match linked = LookupInFont(table_.AddFont(record), style, character);
    // If neither font has the glyph, the metrics of the run's own font are returned.
    return linked.glyph ? linked : own;
}

bool FitTextFonts::IsDefaultFontCjk() {
    if (!defaults_) return false;
    const auto font = defaults_->GetDefaultFont(FontScript::Fareast);
    return Bmr_Is_CJKFont(table_.GetFontMetrics(font.value_or(static_cast<FontIndex>(FontScript::Ascii)), {}));
}

FitTextFonts::Match FitTextFonts::LookupInFont(FontIndex font, FontStyle style, char32_t character) {
    // The key is the font as asked for, so a repeated lookup skips ResolveFont as well.
    const FontMetrics*& metrics = metrics_[{font, style}];
    if (!metrics) metrics = &table_.GetFontMetrics(ResolveFont(font), style);
    return {metrics, Bmr_GetGlyph(*metrics, character)};
}

// A font that has an alternative name is measured under that name.
FontIndex FitTextFonts::ResolveFont(FontIndex font) {
    // A negative index is not a place in the table but a FontScript, whose default font is meant.
    if (font < 0 && defaults_) font = defaults_->GetDefaultFont(static_cast<FontScript>(font)).value_or(font);
    const FontRecord* record = table_.GetFont(font);
    if (!record || record->alt_name.empty() || record->ignore_alt_name) return font;
    if (record->alt_font) return *record->alt_font;

    FontRecord alternative = *record;
    alternative.face_name = InitFontRecord(record->alt_name).face_name;
    // Without an alternative name of its own, the new font resolves to itself the next time.
    alternative.alt_name.clear();
    return table_.AddFont(alternative);
}

}  // namespace wordml
