// A font as a document describes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/wstr.h"

namespace wordml {

// A place in the document's font table. A negative one is a FontScript, and stands for that script's default font.
using FontIndex = int32_t;

enum class FontScript { Ascii = -1, Fareast = -2, HighAnsi = -3, Complex = -4 };
enum class FontHint { Default, Fareast, Complex };
enum class FontPitch : uint8_t { Default, Fixed, Variable };
enum class FontFamily : uint8_t { Auto, Roman, Swiss, Modern, Script, Decorative };

struct FontRecord {
    // Of the face name and the alternative name together. A face name may take it all: names of more than 31
    // characters are real, and a name cut short is another font's.
    static constexpr size_t kMaxNamesLength = 254;

    WStr face_name;
    WStr alt_name;
    FontPitch pitch = FontPitch::Default;
    FontFamily family = FontFamily::Auto;
    bool true_type = true;  // unless w:notTrueType says otherwise
    uint8_t charset = 0;
    // Nothing where the document did not say: a font that it only names has neither.
    std::optional<std::array<uint8_t, 10>> panose;
    std::optional<std::array<uint32_t, 6>> signature;  // four words of Unicode subsets, then two of code pages

    // Only a host sets these: how it has settled the alternative name.
    bool ignore_alt_name = false;
    std::optional<FontIndex> alt_font;
};

// A record that says nothing but the name, cut to the length that a host takes.
inline FontRecord InitFontRecord(WStrView face_name) {
    return {.face_name = WStr(face_name.substr(0, FontRecord::kMaxNamesLength))};
}

}  // namespace wordml
