/*
 * Finds fonts with Fontconfig and measures them with FreeType. MatchFont turns a name and style
 * into a file, opens its face once and keeps the metrics; FindFallbackFamily looks up a family by
 * character and keeps the answer. Both share one engine, which is made at the first request. The
 * free functions take the lock and the engine does not, so the engine must be reached through
 * them.
 */
#include "runtime/font_metrics.h"

#include <map>
#include <memory>
#include <mutex>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>

#include "runtime/numbers.h"
#include "runtime/unicode_blocks.h"

namespace wordml {
namespace {

constexpr FontMetrics kNoFace;
constexpr size_t kPanoseProportion = 3;
constexpr FT_Byte kPanoseMonospaced = 9;

// A FreeType library and its faces serve one thread at a time.
std::mutex engine_mutex;

// The function is part of the type, so the deleter has no state and the pointers stay as small as
// raw ones.
template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

using PatternPtr = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;
using CharSetPtr = std::unique_ptr<FcCharSet, Destroyer<FcCharSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Destroyer<FcFontSetDestroy>>;

// One file can hold several faces, so the path alone would not tell them apart. The comparison
// makes this a key of the map.
struct FaceLocation {
    std::string file;
    int index = 0;

    auto operator<=>(const FaceLocation&) const = default;
};

FontMetrics ReadMetrics(FT_Face face) {
    // The face is kept beside its numbers because Bmr_GetGlyph asks it for glyphs later.
    FontMetrics metrics{.units_per_em = face->units_per_EM, .face = face};
    metrics.is_bold = face->style_flags & FT_STYLE_FLAG_BOLD;
    // The table is null for a font that has none, and the fields read from it then keep their
    // defaults.
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        metrics.subscript = {os2->ySubscriptYSize, os2->ySubscriptYOffset};
        metrics.superscript = {os2->ySuperscriptYSize, os2->ySuperscriptYOffset};
        metrics.is_monospaced = os2->panose[kPanoseProportion] == kPanoseMonospaced;
        metrics.code_pages = static_cast<uint32_t>(os2->ulCodePageRange1);
    }
    return metrics;
}

// Its Fontconfig configuration is its own, so that a host's is left alone.
class FontEngine {
public:
    // A failure leaves a null pointer and does not throw. Match then answers with kNoFace, and
    // FindFamily, which needs Fontconfig alone, with nothing.
    FontEngine() : config_(FcInitLoadConfigAndFonts()) {
        if (FT_Library library = nullptr; FT_Init_FreeType(&library) == FT_Err_Ok) library_.reset(library);
    }

    const FontMetrics& Match(WStrView face_name, FontStyle style) {
        const auto location = config_ && library_ ? Locate(face_name, style) : std::nullopt;
        if (!location) return kNoFace;
        // Keyed by the file and not by the name, so that different names which lead to the same
        // face share one entry. A face that cannot be opened is kept as well, and is not tried
        // again.
        const auto [entry, is_new] = faces_.try_emplace(*location);
        if (is_new) entry->second = Open(*location);
        return entry->second;
    }

    const std::optional<WStr>& FindFamily(char32_t character) {
        const auto [entry, is_new] = fallbacks_.try_emplace(character);
        // An empty answer is kept too, so a character that no font has costs one search.
        if (is_new && config_) entry->second = Substitute(character);
        return entry->second;
    }

private:
    // The first face of the sorted list that has the character, as a word processor's fallback goes.
    std::optional<WStr> Substitute(char32_t character) const {
        const PatternPtr wanted(FcPatternCreate());
        const CharSetPtr characters(FcCharSetCreate());
        if (!wanted || !characters) throw std::bad_alloc();
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        // Fontconfig needs both substitutions, the configuration's rules and then the defaults,
        // before a pattern is sorted or matched.
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultNoMatch;
        // FcTrue trims fonts that add no characters to those before them. The first font with the
        // wanted character adds it, so trimming cannot remove that one.
        const FontSetPtr sorted(FcFontSort(config_.get(), wanted.get(), FcTrue, nullptr, &result));
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcCharSet* covered = nullptr;
            FcChar8* family = nullptr;
            // The sort merely prefers fonts with the character, so its presence is tested in each.
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &covered) != FcResultMatch ||
                !FcCharSetHasChar(covered, character) ||
                FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) {
                continue;
            }
            // The name belongs to the sorted set, and is converted to a string of its own before
            // the set is freed.
            return FromUtf8(reinterpret_cast<const char*>(family));
        }
        return std::nullopt;
    }

    std::optional<FaceLocation> Locate(WStrView face_name, FontStyle style) const {
        const PatternPtr wanted(FcPatternCreate());
        if (!wanted) throw std::bad_alloc();
        // The pattern copies the name, so the temporary string may go at the end of the statement.
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(ToUtf8(face_name).c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultNoMatch;
        // Gives the closest font, not an exact one: a name that is not installed still leads to
        // some face if there is any.
        const PatternPtr found(FcFontMatch(config_.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        FaceLocation location{reinterpret_cast<const char*>(file)};
        // The result is not tested, because a pattern without an index leaves the 0 of the first
        // face.
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &location.index);
        return location;
    }

    // The library owns the face. One that is made of bitmaps has no em.
    FontMetrics Open(const FaceLocation& location) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_.get(), location.file.c_str(), location.index, &face) != FT_Err_Ok) return kNoFace;
        return face->units_per_EM == 0 ? kNoFace : ReadMetrics(face);
    }

    std::unique_ptr<FcConfig, Destroyer<FcConfigDestroy>> config_;
    // Declared before the metrics, so it is destroyed after them; freeing it closes the faces that
    // they point to.
    std::unique_ptr<FT_LibraryRec_, Destroyer<FT_Done_FreeType>> library_;
    std::map<FaceLocation, FontMetrics> faces_;
    std::map<char32_t, std::optional<WStr>> fallbacks_;
};

FontEngine& GetEngine() {
    static FontEngine engine;
    return engine;
}

}  // namespace

const FontMetrics& MatchFont(WStrView face_name, FontStyle style) {
    const std::scoped_lock lock(engine_mutex);
    // The reference stays good after the lock is released: a map does not move its entries, and
    // none is erased or changed once filled.
    return GetEngine().Match(face_name, style);
}

std::optional<WStr> FindFallbackFamily(char32_t character) {
    const std::scoped_lock lock(engine_mutex);
    // The answer is copied while the lock is still held.
    return GetEngine().FindFamily(character);
}

std::optional<GlyphMetrics> Bmr_GetGlyph(const FontMetrics& font, char32_t character) {
    const std::scoped_lock lock(engine_mutex);
    const FT_UInt glyph = font.face ? FT_Get_Char_Index(font.face, character) : 0;
    FT_Fixed advance = 0;
    // Glyph 0 is the font's sign for a missing character. Without scaling the advance is in font
    // units, the same as units_per_em, and no size has to be set on the face.
    if (glyph == 0 || FT_Get_Advance(font.face, glyph, FT_LOAD_NO_SCALE, &advance) != FT_Err_Ok) return std::nullopt;
    return GlyphMetrics{Saturate(advance)};
}

int32_t Bmr_GetScaleWidth(const FontMetrics& font, char32_t character, int32_t scale) {
    // Ideographs and Hangul take a full em without a look at the font, as does a character that it
    // lacks. Bmr_GetGlyph takes the lock itself, so it must not be held here: the mutex is not
    // recursive.
    const auto glyph = IsIdeographOrHangul(character) ? std::nullopt : Bmr_GetGlyph(font, character);
    // The scale is a percentage, and the fraction is cut off: an advance of 569 at 50 gives 284.
    // The product is made in 64 bits so that it cannot overflow before it is narrowed.
    return Saturate(int64_t{glyph ? glyph->advance : font.units_per_em} * scale / 100);
}

bool Bmr_Is_CJKFont(const FontMetrics& font) {
    using namespace code_page_bit;
    // One of the four bits is enough. They are what the font declares in its OS/2 table, not a
    // test of its glyphs.
    return font.code_pages & (kJapanese | kSimplifiedChinese | kKorean | kTraditionalChinese);
}

}  // namespace wordml
