// Which of a run's fonts a character is set in.
#pragma once

#include <cstdint>

namespace wordml {

enum class CharClass : uint8_t { Ascii = 0, Fareast = 1, HighAnsi = 2, ByHint = 3, Complex = 4, FirstFont = 6 };

CharClass CharClassOf(char32_t character);

}  // namespace wordml
