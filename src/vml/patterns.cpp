/*
 * Translates between the number of a fill pattern, the base64 text of its picture and the path
 * that stands for it, all through one table. On the way in, PatternImageText gathers the text
 * piece by piece and then looks up its number. On the way out, GetPatternImage puts the text
 * together again from the common head and the pattern's own tail. A host gets a path from
 * GetPatternBitmapPath and hands it back to LoadPatternBitmap, which finds the pattern by building
 * the same paths again.
 */
#include "vml/patterns.h"

#include <algorithm>

#include "runtime/qt_core.h"

namespace wordml::vml {
namespace {

struct Pattern {
    // Not an index into the table: 4, 53 and 54 have no row, so rows are found by search.
    PatternNumber number;
    // Used for the path alone, which is both made and recognised from this name.
    std::string_view bitmap_name;
    std::string_view gif_tail;  // empty for a pattern that documents have no picture of
};

// What the base64 texts of all the pictures begin with.
constexpr std::string_view kGifHead =
    "R0lGODdhCAAIAHcBACH+GlNvZnR3YXJlOiBNaWNyb3NvZnQgT2ZmaWNlACwAAAAACAAIAID///8AAAAC";

constexpr std::string_view kBitmapFolder = "patterns/";
// Only a part of the made-up path; the bytes that LoadPatternBitmap returns for it are a GIF.
constexpr std::string_view kBitmapExtension = ".bmp";

// Some texts end in padding bits that are not 0. Word writes them so, and they are compared as text.
constexpr Pattern kPatterns[] = {
    {0, "horizontal", ""},
    {1, "vertical", ""},
    {2, "forwarddiagonal", ""},
    {3, "backwarddiagonal", ""},
    {5, "diagonalcross", ""},
    {6, "5centesimal", "CESOqctsDWEBADs="},
    {7, "10centesimal", "CUSOqWnLDl8MBQA7"},
    {8, "20centesimal", "DERup6sZzl6L1EFWAAA7"},
    {9, "25centesimal", "DURuh2oZvpaDj9VoVwEAOw=="},
    {10, "30centesimal", "DUSMcbqbxuB5TUIq2ykAOy=="},
    {11, "40sentesimal", "DESMcYuZrI5bsNVYCwA7"},
    {12, "50centesimal", "DESMcYuZzNyCjSoJCgA7"},
    {13, "60centesimal", "DoRjEMh6iVyL70yH8UUFADs="},
    {14, "70centesimal", "DQxuh2oJvpaDj9VoVwEAOw=="},
    {15, "75centesimal", "DAxup6sJzl6L1EFWAAA7"},
    {16, "80centesimal", "CoRjqbvI6p48sgAAOw=="},
    {17, "90centesimal", "CISPqRvrf5oqADs="},
    {18, "lightdownwarddiagonal", "DURuF7na6BiQUbGHMSgAOy=="},
    {19, "lightupwarddiagonal", "DIxhgZq7DGOb0dH3CgA7"},
    {20, "darkdownwarddiagonal", "DgQShnm8yho0srl7KZoFADs="},
    {21, "darkupwarddiagonal", "DkwAhpfs39ZRMcl1I1UFADs="},
    {22, "widedownwarddiagonal", "DQSCaJa5rRh8U7Z1LigAOy=="},
    {23, "wideupwarddiagonal", "DkR+YBi6qZiTEU1bMWsFADs="},
    {24, "lightvertical", "DERueJG8DZ9U1NV4CgA7"},
    {25, "lighthorizontal", "CoRvocvti9CbtAAAOw=="},
    {26, "narrowvertical", "CQyMp8nrDZ+MBQA7"},
    {27, "narrowhorizontal", "DIRvoauIzNyBSyYaCgA7"},
    {28, "darkvertical", "DQQShprX65iMFNqHWQEAOw=="},
    {29, "darkhorizontal", "C4SPCcHtH5Q8sLYCADs="},
    {30, "dasheddownwarddiagonal", "DIyPGXDcDxdyUllTAAA7"},
    {31, "dashedupwarddiagonal", "DIyPiXAc/gx0U1lVAAA7"},
    {32, "dashedhorizontal", "CoQRqcvte9CbrQAAOw=="},
    {33, "dashedvertical", "DESOYXnLzhCUUVVXAAA7"},
    {34, "smallconfetti", "DESOGYas6taDJz5WAAA7"},
    {35, "largeconfetti", "D0RgcYrqf1KMrTEJL3O1AAA7"},
    {36, "zigzag", "DESOZsmx+R6T8Uj3CgA7"},
    {37, "wave", "DYyPAZCsupKUETm2HCoAOy=="},
    {38, "diagonalbrick", "DYwfgKbb+A6IiUlYXQEAOw=="},
    {39, "horizontalbrick", "DYR/oRvA615DCcp2YygAOy=="},
    {40, "weave", "DkRuF8a6mtIDUsJ3ka4FADs="},
    {41, "plaid", "D0SMcYuZzIA06sxqJZ5UFQA7"},
    {42, "divot", "C4yPAXmbzhCMcp4CADs="},
    {43, "dottedgrid", "C0SMobvG/xyccr4CADs="},
    {44, "dotteddiamond", "CkSOqWe8316KcRUAOx=="},
    {45, "shingle", "DYwPeQFovdRCcDL7MCgAOy=="},
    {46, "trellis", "DYRvkQqMF1h8SEoKLSgAOy=="},
    {47, "sphere", "DwxuB8GbnBRUS9LmIsKSFQA7"},
    {48, "smallgrid", "DoR/oaDB256LCMUL81QFADs="},
    {49, "smallcheckerboard", "DUQChqh5zlac0NSGZS0AOy=="},
    {50, "largecheckerboard", "DYQRGYfKug6Ez0lr6CkAOy=="},
    {51, "outlineddiamond", "DUR+FrrYjGBqsVLrUgEAOw=="},
    {52, "soliddiamond", "DoxhGcDKfx5c0jW1sA4FADs="},
    {55, "largegrid", "DYR/oRvA616TU8Z3WQEAOw=="},
};

// Worked out from the table while compiling, so a row with a longer tail raises the limit by
// itself. Now it is 80 characters of head and 24 of tail, 104 in all.
constexpr size_t kLongestText = [] {
    size_t longest_tail = 0;
    for (const Pattern& pattern : kPatterns) longest_tail = std::max(longest_tail, pattern.gif_tail.size());
    return kGifHead.size() + longest_tail;
}();

// Null for a number without a row. The result points into the constant table and stays valid.
const Pattern* FindPattern(PatternNumber number) {
    const Pattern* pattern = std::ranges::find(kPatterns, number, &Pattern::number);
    return pattern == std::end(kPatterns) ? nullptr : pattern;
}

std::optional<PatternNumber> FindPatternOfText(std::string_view text) {
    if (!text.starts_with(kGifHead)) return std::nullopt;
    const std::string_view tail = text.substr(kGifHead.size());
    const Pattern* pattern = std::ranges::find(kPatterns, tail, &Pattern::gif_tail);
    // The empty tail must be ruled out: a text that is the head alone would otherwise match the
    // first row without a picture and be taken for pattern 0.
    return tail.empty() || pattern == std::end(kPatterns) ? std::nullopt : std::optional(pattern->number);
}

}  // namespace

// The text is kept without its line breaks, and given up once it is longer than any picture's, is not ASCII or does
// not begin as a pattern's picture does.
void PatternImageText::Add(std::string_view utf8) {
    for (const char unit : utf8) {
        if (!is_pattern_) return;
        // Skipped before the length is checked, so a line break after a text of full length does
        // not spoil it. Other white space is not skipped and keeps the text from matching.
        if (unit == '\r' || unit == '\n') continue;
        const size_t size = text_.size();
        // At kLongestText this character would be one too many. The cast is needed because char
        // may be signed, which would make bytes above 0x7F negative. The head is compared as it
        // arrives, so most other pictures are dropped within their first characters.
        if (static_cast<uint8_t>(unit) > 0x7F || size == kLongestText ||
            (size < kGifHead.size() && unit != kGifHead[size])) {
            // Final for this object: later pieces are ignored, and Find returns nothing.
            is_pattern_ = false;
            text_.clear();
            return;
        }
        text_.push_back(unit);
    }
}

// Ask once the whole text has been added, since a part of it matches no row. It changes nothing,
// so it may be asked again.
std::optional<PatternNumber> PatternImageText::Find() const {
    return is_pattern_ ? FindPatternOfText(text_) : std::nullopt;
}

// Empty for an unknown number and also for a known pattern without a picture, such as 0.
std::string GetPatternImage(PatternNumber number) {
    const Pattern* pattern = FindPattern(number);
    return pattern && !pattern->gif_tail.empty() ? std::string(kGifHead).append(pattern->gif_tail) : std::string();
}

// Pattern 40 gives "patterns/weave.bmp". A pattern without a picture has a path as well, so a path
// does not promise a picture.
WStr GetPatternBitmapPath(PatternNumber number) {
    const Pattern* pattern = FindPattern(number);
    return pattern ? FromUtf8(std::string(kBitmapFolder).append(pattern->bitmap_name).append(kBitmapExtension))
                   : WStr();
}

Bytes LoadPatternBitmap(WStrView path) {
    // Turns away ordinary paths before a path is built for every row. A path shorter than the
    // folder name is no problem, as substr stops at its end.
    if (!Equals(path.substr(0, kBitmapFolder.size()), kBitmapFolder)) return {};
    for (const Pattern& pattern : kPatterns) {
        // The whole path must be equal, in case too.
        if (GetPatternBitmapPath(pattern.number) != path) continue;
        return QtCore().decode_base64(GetPatternImage(pattern.number));
    }
    return {};
}

}  // namespace wordml::vml
