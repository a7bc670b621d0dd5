#include "import/fittext/char_class.h"

#include <algorithm>
#include <span>
#include <vector>

#include "runtime/unicode_blocks.h"

namespace wordml {
namespace {

constexpr char32_t kBasicPlaneSize = 0x10000;

constexpr CodeRange kFareast[] = {
    {0x2E80, 0x2FDF}, {0x2FF0, 0x319F}, {0x3200, 0x4DBF}, {0x4E00, 0xA4CF}, {0xAC00, 0xD7A3},
    {0xD800, 0xDFFF}, {0xF900, 0xFAFF}, {0xFE20, 0xFE6F}, {0xFF00, 0xFFEF},
};

constexpr CodeRange kHighAnsi[] = {
    {0x0080, 0x02AF}, {0x03D0, 0x03FF}, {0x0500, 0x058F}, {0x1000, 0x137F},
    {0x13A0, 0x173F}, {0x1F00, 0x1FFF}, {0xFFF0, 0xFFFF},
};

// What the East Asian code pages have too.
constexpr CodeRange kByHint[] = {
    {0x00A1, 0x00A1}, {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00AA, 0x00AA}, {0x00AD, 0x00AD}, {0x00AF, 0x00B4},
    {0x00B6, 0x00BA}, {0x00BC, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x0100, 0x0101}, {0x0113, 0x0113},
    {0x011B, 0x011B}, {0x012B, 0x012B}, {0x0144, 0x0144}, {0x0148, 0x0148}, {0x014D, 0x014D}, {0x016B, 0x016B},
    {0x0192, 0x0192}, {0x01FA, 0x01FF}, {0x0251, 0x0251}, {0x0261, 0x0261}, {0x02B0, 0x03CF}, {0x0400, 0x04FF},
    {0x1E00, 0x1EFF}, {0x2000, 0x2AFF}, {0xE000, 0xF8FF}, {0xFB00, 0xFDFF}, {0xFE70, 0xFEFE},
};

constexpr CodeRange kComplex[] = {
    {0x0590, 0x074F}, {0x0780, 0x07BF}, {0x0900, 0x0D7F}, {0x0E00, 0x0FFF}, {0x1740, 0x18AF},
};

constexpr CodeRange kFirstFont[] = {{0x31A0, 0x31BF}, {0x31F0, 0x31FF}, {0xFE00, 0xFE0F}};

// A later row wins over an earlier one, and what no row holds is of the class Ascii.
constexpr std::pair<CharClass, std::span<const CodeRange>> kCharBlockTable[] = {
    {CharClass::Fareast, kFareast}, {CharClass::HighAnsi, kHighAnsi},   {CharClass::ByHint, kByHint},
    {CharClass::Complex, kComplex}, {CharClass::FirstFont, kFirstFont},
};

std::vector<CharClass> BuildIndex() {
    std::vector<CharClass> index(kBasicPlaneSize, CharClass::Ascii);
    for (const auto& [char_class, blocks] : kCharBlockTable) {
        for (const auto [first, last] : blocks) std::fill(&index[first], &index[last] + 1, char_class);
    }
    return index;
}

}  // namespace

// Beyond the basic plane, a character has the class of the surrogates that it is made of.
CharClass CharClassOf(char32_t character) {
    static const std::vector<CharClass> kIndex = BuildIndex();
    return character < kBasicPlaneSize ? kIndex[character] : CharClass::Fareast;
}

}  // namespace wordml
