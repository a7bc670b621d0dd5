/*
 * Turns a stored border record into an export record and writes that record as one XML element.
 * Both builders fill the line's fields in the same way and only Build adds the art border, so what
 * BuildLine gives keeps is_art false and is named from the table of lines. The line's width and
 * space stay in twips until WriteBorder converts them.
 */
#include "export/core/props/border.h"

#include "common/art_border_words.h"
#include "common/border_words.h"
#include "export/core/xml_writer.h"
#include "model/units.h"
#include "runtime/numbers.h"

namespace wordml {

using msxml2003::RXmlBorder;

namespace {

constexpr int32_t kEighthsPerPoint = 8;

// Art styles count from 1, so 1 reads kArtBorders[0]. A style of 0 or one past the table's end
// gives "single" and is never used as an index.
std::string_view GetBorderName(const RXmlBorder& border) {
    constexpr std::string_view kFallback = "single";
    if (!border.is_art) return LookupEnumName(kBorderKinds, border.style, kFallback);
    const bool is_listed = border.art_style >= 1 && border.art_style <= std::ssize(kArtBorders);
    return is_listed ? kArtBorders[border.art_style - 1] : kFallback;
}

int32_t ScaleBorderWidth(int32_t width, BorderKind style) {
    return SaturateTruncated(width * GetWidthFactor(style) + 0.5);
}

// To the nearest eighth, so that a size read in whole twips, and so rounded down, comes back as it was.
void WriteWidth(const RXmlBorder& border, RXmlWriter& writer) {
    // The product is taken in 64 bits so that it cannot overflow. Three eighths of a point are 7.5
    // twips, read as 7: (56 + 10) / 20 gives 3 again.
    const int32_t eighths = Saturate((int64_t{border.width} * kEighthsPerPoint + kTwipsPerPoint / 2) / kTwipsPerPoint);
    writer.WriteIntAttr("w:sz", border.is_art ? border.art_width : eighths);
    writer.WriteIntAttr("wx:bdrwidth", ScaleBorderWidth(border.width, border.style));
}

}  // namespace

RXmlBorder RXmlBorder::BuildLine(const RXmlBorderRecord& record, IRDocument& document) {
    return {
        .style = record.kind,
        .width = record.width,
        .space = record.space,
        .color = ColorFromRecord(&record.color, document),
        .shadow = record.shadow,
        .frame = record.frame,
    };
}

RXmlBorder RXmlBorder::Build(const RXmlBorderRecord& record, IRDocument& document) {
    RXmlBorder border = BuildLine(record, document);
    border.is_art = record.type == BorderType::Art;
    border.art_style = record.art_style;
    border.art_width = record.art_width;
    return border;
}

void WriteBorder(const std::optional<RXmlBorder>& border, std::string_view name, RXmlWriter& writer) {
    if (!border) return;
    writer.WriteElement(name, [&] {
        writer.WriteNarrowAttr("w:val", GetBorderName(*border));
        // An art border can come without a line style, so None ends the element here only where
        // there is no art style either.
        if (border->style == BorderKind::None && border->art_style == 0) return;
        if (border->width >= 0) WriteWidth(*border, writer);
        writer.WriteIntAttr("w:space", border->space / kTwipsPerPoint, -1);
        WriteColorAttr("w:color", border->color, writer);
        if (border->shadow) writer.WriteNarrowAttr("w:shadow", "on");
        if (border->frame) writer.WriteNarrowAttr("w:frame", "on");
    });
}

}  // namespace wordml
