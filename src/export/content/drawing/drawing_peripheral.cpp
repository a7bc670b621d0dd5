/*
 * Handles the characters that stand for floating and inline drawings. For each it looks up the
 * anchor, takes the shape to export, converts that to VML and writes it as a run with a w:pict.
 * Init must come before ExportChar, which relies on the context stored there.
 */
#include "export/content/drawing/drawing_peripheral.h"

#include "export/content/drawing/drawing_client.h"
#include "export/content/drawing/ole_objects.h"
#include "export/content/peripherals/peripherals.h"
#include "export/content/text/run_element.h"
#include "export/core/export_context.h"
#include "hostapi/drawing.h"
#include "hostapi/range_objects.h"
#include "vml/convert/shape_converter.h"
#include "vml/shape_writer.h"

namespace wordml {

void RPeripheralDrawing::Init(RXmlExportContext& context) {
    context_ = &context;
    context.GetPeripherals().SetCharExporter(ch::kFloatingDrawing, *this);
    context.GetPeripherals().SetCharExporter(ch::kInlineDrawing, *this);
}

void RPeripheralDrawing::ExportChar(Range run, const msxml2003::RXmlSpanPr& record) {
    auto* drawing = Query<IRDocDrawing>(context_->GetDocument());
    const IRAnchorItem* anchor = drawing ? FindDrawingAt(run) : nullptr;
    IRShape* shape = anchor && anchor->GetShape() ? anchor->GetShape()->GetExportShape() : nullptr;
    // Leaves before the run is opened, so a character without a drawing produces no empty run.
    if (!shape) return;

    drawing->PrepareShape(*shape);
    BeginRunElement(*context_, record);
    WritePict(*shape);
    EndRunElement(*context_, record);
}

// A floating drawing hides an inline one, even when it is not the run's.
const IRAnchorItem* RPeripheralDrawing::FindDrawingAt(Range run) const {
    auto& tables = Require<IRRangeObjectTables>(context_->GetDocument());
    const IRRangeObject* object = tables.GetTable(RangeKind::FloatingDrawing).LookupObjectAt(run.start);
    if (!object) object = tables.GetTable(RangeKind::InlineDrawing).LookupObjectAt(run.start);
    // The lookup uses only the run's start, so the whole range is compared as well: a drawing at
    // 10 to 11 does not answer for a run from 10 to 12.
    return object && object->GetRange() == run ? object->GetDataAs<IRAnchorItem>() : nullptr;
}

void RPeripheralDrawing::WritePict(IRShape& shape) {
    RXmlDgClientInterpret client(*context_);
    vml::RIOMediaPool& pool = context_->GetMediaPool();
    // The converted shape is local, so a drawing nested in its text box can pass through this same
    // object meanwhile.
    const vml::RVmlShape vml_shape = vml::RVmlShapeConverter(client, pool).ConvertShape(shape);
    context_->GetWriter().WriteElement("w:pict", [&] {
        vml::RVmlShapeWriter(client, pool).Transform(vml_shape);
        // Follows the shape within the same w:pict, since the object's element refers to the shape
        // by its ID.
        WriteEmbeddedObjects(vml_shape, *context_);
    });
}

}  // namespace wordml
