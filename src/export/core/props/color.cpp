/*
 * Reduces a stored colour to the value that an export record keeps, and writes that value as an
 * attribute.
 */
#include "export/core/props/color.h"

#include "export/core/props/scheme_color.h"
#include "export/core/xml_writer.h"

namespace wordml {
namespace {

constexpr Color kHostCodeLimit = 64;

}  // namespace

Color ColorFromRecord(const RXmlColorRecord* record, IRDocument& document) {
    const Color color = ResolveSchemeColor(record, document);
    // A colour equal to kRgbMask, with nothing above the mask, becomes automatic as well.
    return color < kHostCodeLimit || color == kRgbMask ? kAutoColor : color;
}

void WriteColorAttr(std::string_view name, Color color, RXmlWriter& writer) {
    if (color == kAutoColor) {
        writer.WriteNarrowAttr(name, "auto");
    } else {
        writer.WriteUIntAttr(name, color & kRgbMask, NumberMode::Rgb);
    }
}

}  // namespace wordml
