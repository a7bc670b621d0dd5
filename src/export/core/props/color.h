// Colours on their way from a property bag to the file.
#pragma once

#include <string_view>

#include "model/color.h"

namespace wordml {

class IRDocument;
class RXmlWriter;

// In an export record. Black is not 0: it keeps its top byte.
inline constexpr Color kAutoColor = 0;

// kAutoColor for no record and for the host's automatic codes.
Color ColorFromRecord(const RXmlColorRecord* record, IRDocument& document);

constexpr ColorRef BgrToRgbOrAuto(Color value) {
    return value > kRgbMask ? SwapRedAndBlue(value) : kAutoColorRef;
}

// RRGGBB or "auto".
void WriteColorAttr(std::string_view name, Color color, RXmlWriter& writer);

}  // namespace wordml
