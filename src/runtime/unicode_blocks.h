// The Unicode blocks of East Asian letters.
#pragma once

namespace wordml {

// Classes characters as East Asian letters by testing them against inclusive code ranges, all
// usable at compile time.
struct CodeRange {
    char32_t first;
    char32_t last;

    constexpr bool Contains(char32_t character) const { return character >= first && character <= last; }
};

// No two of these ranges overlap, so the order in which the functions below test them does not
// affect the answer.
inline constexpr CodeRange kKana{0x3040, 0x30FF};
inline constexpr CodeRange kBopomofo{0x3100, 0x312F};
inline constexpr CodeRange kHangulCompatibilityJamo{0x3130, 0x318F};
inline constexpr CodeRange kCjkCompatibility{0x3300, 0x33FF};
inline constexpr CodeRange kCjkExtensionA{0x3400, 0x4DBF};
inline constexpr CodeRange kCjkUnifiedIdeographs{0x4E00, 0x9FFF};
inline constexpr CodeRange kHangulSyllables{0xAC00, 0xD7A3};
inline constexpr CodeRange kCjkCompatibilityIdeographs{0xF900, 0xFAFF};

// These are one em wide in any font.
constexpr bool IsIdeographOrHangul(char32_t character) {
    return kCjkUnifiedIdeographs.Contains(character) || kCjkCompatibilityIdeographs.Contains(character) ||
           kCjkCompatibility.Contains(character) || kHangulSyllables.Contains(character) ||
           kHangulCompatibilityJamo.Contains(character);
}

// Wider than IsIdeographOrHangul: U+3042 is kana, so it is a letter here but is not covered by the
// one-em rule above.
constexpr bool IsEastAsianLetter(char32_t character) {
    return IsIdeographOrHangul(character) || kKana.Contains(character) || kBopomofo.Contains(character) ||
           kCjkExtensionA.Contains(character);
}

}  // namespace wordml
