/*
 * Writes a single equation as a complete WordprocessingML document: the root, the document's
 * properties and settings, then a body with one section and one paragraph around m:oMathPara. The
 * constructor readies the context for the equation's range, and Run does all the writing. Run ends
 * by closing the writer, so an object serves for one run.
 */
#include "export/content/math/math_doc_export.h"

#include "common/math_words.h"
#include "export/content/text/para_exporter.h"
#include "export/core/props/span_pr_exporter.h"
#include "export/core/settings/doc_pr_writer.h"
#include "export/core/settings/doc_props_writer.h"
#include "hostapi/math_builder.h"
#include "hostapi/range_objects.h"

namespace wordml {

RXmlMathDocExport::RXmlMathDocExport(RefPtr<IStream> output, IRDocument& document, uint32_t host_options,
                                     const IRRangeObject& equation)
    : context_(std::move(output), document), equation_(equation) {
    context_.SetHostOptions(host_options);
    context_.PrepareLight(equation.GetRange());
}

void RXmlMathDocExport::Run() {
    RXmlWriter& writer = context_.GetWriter();
    context_.WriteRoot();
    RXmlDocPropsWriter(context_).WriteDocumentProperties();
    RXmlDocPrWriter(context_).Write();
    writer.WriteElement("w:body", [&] {
        writer.WriteElement("wx:sect", [&] { writer.WriteElement("w:p", [&] { WriteMathPara(); }); });
    });
    // Ends the root that WriteRoot left open, which has to happen before the writer is closed.
    writer.EndElement("w:wordDocument");
    writer.Close();
}

void RXmlMathDocExport::WriteMathPara() {
    context_.GetWriter().WriteElement("m:oMathPara", [&] {
        // The properties go ahead of the runs, as the schema wants them first in m:oMathPara.
        WriteMathParaPr();
        RXmlParaExporter(context_).ExportRuns(equation_.GetRange());
    });
}

void RXmlMathDocExport::WriteMathParaPr() {
    const auto* equation = equation_.GetDataAs<IRMathEquation>();
    // Leaves before the element is opened, so that no empty m:oMathParaPr is written.
    if (!equation || equation->GetMode() == MathMode::Inline || equation->GetJc() == MathJc::None) return;
    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("m:oMathParaPr", [&] {
        WriteMathVal("m:jc", LookupEnumName(kMathJcs, equation->GetJc(), "centerGroup"), writer);
    });
}

}  // namespace wordml
