/*
 * Turns the document's background shape into a VML background and writes it as w:bgPict, with the
 * page colour first, then the picture parts, then v:background with its attributes and fill. A
 * document without such a shape gets no element. One client serves both the converter and the
 * shape writer, and both work with the context's media pool.
 */
#include "export/content/drawing/background_exporter.h"

#include "export/content/drawing/binary_parts.h"
#include "export/content/drawing/drawing_client.h"
#include "export/core/export_context.h"
#include "hostapi/drawing.h"
#include "vml/convert/shape_converter.h"
#include "vml/shape_words.h"
#include "vml/shape_writer.h"

namespace wordml {
namespace {

// The element is written even when the colour cannot be given as RGB: a missing colour,
// kNoShapeColor or a colour reference costs only the attribute.
void WritePageColor(std::optional<ShapeColor> color, RXmlWriter& writer) {
    writer.WriteElement("w:background", [&] {
        if (!color || *color == kNoShapeColor || ShapeColorReference::Is(*color)) return;
        writer.WriteUIntAttr("w:bgcolor", *color & kRgbMask, NumberMode::HashRgb);
    });
}

}  // namespace

void RXmlBackgroundExporter::Write() {
    auto* drawing = Query<IRDocDrawing>(context_.GetDocument());
    IRShape* shape = drawing ? drawing->GetBackgroundShape() : nullptr;
    if (!shape) return;

    drawing->PrepareShape(*shape);
    RXmlDgClientInterpret client(context_);
    const vml::RVmlBackground background =
        vml::RVmlShapeConverter(client, context_.GetMediaPool()).ConvertBackground(*shape);
    // A colour alone or a fill alone is enough to go on; a filled background is dropped only when
    // it has neither.
    if (!background.filled || (background.fill.IsEmpty() && background.fill_color == kNoShapeColor)) return;

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:bgPict", [&] {
        WritePageColor(background.fill_color, writer);
        WritePictureParts(background.blips, context_);
        writer.WriteElement("v:background", [&] {
            if (!background.id.empty()) writer.WriteStringAttr("id", background.id);
            if (const auto mode = background.black_white_mode) {
                writer.WriteNarrowAttr("o:bwmode", LookupEnumName(vml::kBlackWhiteModes, *mode, "auto"));
            }
            vml::RVmlShapeWriter(client, context_.GetMediaPool()).Transform(background.fill);
        });
    });
}

}  // namespace wordml
