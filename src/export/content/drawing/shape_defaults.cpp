/*
 * Converts the document's shape defaults to a VML element and, unless that is empty, writes it
 * inside w:shapeDefaults; the converter and the writer work with the same client and media pool.
 */
#include "export/content/drawing/shape_defaults.h"

#include "export/content/drawing/drawing_client.h"
#include "export/core/export_context.h"
#include "vml/convert/shape_converter.h"
#include "vml/shape_writer.h"

namespace wordml {

void ExportShapeDefaults(RXmlExportContext& context) {
    RXmlDgClientInterpret client(context);
    const vml::RVmlElement defaults = vml::RVmlShapeConverter(client, context.GetMediaPool()).ConvertShapeDefaults();
    if (defaults.IsEmpty()) return;
    context.GetWriter().WriteElement("w:shapeDefaults",
                                     [&] { vml::RVmlShapeWriter(client, context.GetMediaPool()).Transform(defaults); });
}

}  // namespace wordml
