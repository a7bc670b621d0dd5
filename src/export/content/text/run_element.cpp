/*
 * Starts and ends the element around a run's content: an m:r inside an equation, a w:r elsewhere.
 * The start writes the record's properties too, adjusted for math or taken from ready markup where
 * the record cache has it. Start and end each ask again whether the run is math, so the two must
 * be called in pairs, with the same record and no change of math state between them. Only the m:r
 * opens and closes its annotations here; around a w:r that is left to the caller.
 */
#include "export/content/text/run_element.h"

#include "common/math_words.h"
#include "export/content/math/math_peripheral.h"
#include "export/content/text/run_record_cache.h"
#include "export/core/export_context.h"
#include "export/core/props/span_pr_exporter.h"

namespace wordml {
namespace {

// Except in normal text, bold and italic are told by m:sty.
msxml2003::RXmlSpanPr AdjustMathRunProps(RXmlExportContext& context, msxml2003::RXmlSpanPr record) {
    // BeginRunElement comes here only after IsMathRun has found the math peripheral, so the
    // pointer is not null.
    const RPeripheralMath& math = *context.GetPeripherals().GetMath();
    // Done before the early return, so that a run without a current object gets it as well.
    math.AlignBreak(record.math_run);
    const IRMathObject* object = math.CurrentObject();
    if (!object || !record.math) return record;
    const MathKind kind = object->GetKind();
    record.math_run.nor = kind == MathKind::NormalText;
    record.math_run.lit = kind == MathKind::LiteralText;
    if (record.math_run.nor) return record;

    const MathStyle style{msxml2003::IsOn(record.bold), msxml2003::IsOn(record.italic)};
    // The style is taken from bold and italic before they are cleared below. Text in kMathItalic
    // leaves sty as it was.
    if (IsText(kind) && style != kMathItalic) record.math_run.sty = LookupEnumName(kMathStyles, style);
    record.bold = record.italic = std::nullopt;
    return record;
}

}  // namespace

bool IsMathRun(RXmlExportContext& context) {
    const RPeripheralMath* math = context.GetPeripherals().GetMath();
    return math && math->IsInMath();
}

void BeginRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    if (IsMathRun(context)) {
        context.GetWriter().StartElement("m:r");
        OpenRunRevisions(context, record);
        RXmlSpanPrExporter(context).Write(AdjustMathRunProps(context, record));
    } else {
        RXmlWriter& writer = context.GetWriter();
        writer.StartElement("w:r");
        // Null means that there is no ready markup for the record, and the exporter writes the
        // properties instead.
        if (const std::string* markup = context.GetRunRecords().FindMarkup(record)) {
            writer.WriteRawBytes(AsBytes(*markup));  // nothing, and the start tag stays open, when it is empty
        } else {
            RXmlSpanPrExporter(context).Write(record);
        }
    }
}

void EndRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    const bool is_math = IsMathRun(context);
    // The annotations lie inside the m:r, so they have to end before it does.
    if (is_math) CloseRunRevisions(context, record);
    context.GetWriter().EndElement(is_math ? "m:r" : "w:r");
}

void OpenRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    RXmlWriter& writer = context.GetWriter();
    if (const auto insertion = NumberRevision(record.insertion, context)) {
        BeginAnnotation(*insertion, RevisionType::Insertion, writer, AnnotationContent::With);
    }
    if (const auto deletion = NumberRevision(record.deletion, context)) {
        BeginAnnotation(*deletion, RevisionType::Deletion, writer, AnnotationContent::With);
    }
}

void CloseRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    // The reverse of the opening order: for a run both inserted and deleted, the deletion is the
    // inner annotation and ends first.
    if (record.deletion) EndAnnotation(context.GetWriter(), AnnotationContent::With);
    if (record.insertion) EndAnnotation(context.GetWriter(), AnnotationContent::With);
}

}  // namespace wordml
