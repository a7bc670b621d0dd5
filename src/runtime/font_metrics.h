// The measures of the fonts that are installed. Fontconfig and FreeType are started by the first call.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "runtime/wstr.h"

struct FT_FaceRec_;

namespace wordml {

struct FontStyle {
    bool bold = false;
    bool italic = false;

    auto operator<=>(const FontStyle&) const = default;
};

// Bits of a font signature's first word of code pages.
namespace code_page_bit {
inline constexpr uint32_t kJapanese = 0x20000;
inline constexpr uint32_t kSimplifiedChinese = 0x40000;
inline constexpr uint32_t kKorean = 0x80000;
inline constexpr uint32_t kTraditionalChinese = 0x100000;
}  // namespace code_page_bit

// Lengths are in font units.
struct FontMetrics {
    struct Script {
        int32_t size = 0;
        int32_t offset = 0;
    };

    int32_t units_per_em = 2048;  // never 0
    Script subscript;
    Script superscript;
    bool is_bold = false;  // by design: any other face has to be thickened for bold text
    bool is_monospaced = false;
    uint32_t code_pages = 0;
    FT_FaceRec_* face = nullptr;  // without one, every glyph is missing
};

// The installed face that comes closest, or metrics without a face. They live as long as the process.
const FontMetrics& MatchFont(WStrView face_name, FontStyle style);

// The family of the face that Fontconfig would substitute for a character that a font lacks, or nothing when no
// installed face has it.
std::optional<WStr> FindFallbackFamily(char32_t character);

struct GlyphMetrics {
    int32_t advance = 0;
};

// Nothing when the face lacks the character.
std::optional<GlyphMetrics> Bmr_GetGlyph(const FontMetrics& font, char32_t character);

// The character's advance at a scale in percent. An ideograph or a missing glyph counts as one em.
int32_t Bmr_GetScaleWidth(const FontMetrics& font, char32_t character, int32_t scale);

bool Bmr_Is_CJKFont(const FontMetrics& font);

}  // namespace wordml
