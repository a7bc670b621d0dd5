#include "export/content/text/run_element.h"

#include "export/core/export_context.h"
#include "export/core/props/span_pr.h"

namespace wordml {

void BeginRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& /*record*/) {
    context.GetWriter().StartElement("w:r");
}

void EndRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& /*record*/) {
    context.GetWriter().EndElement("w:r");
}

void OpenRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    RXmlWriter& writer = context.GetWriter();
    if (record.insertion) BeginAnnotation(*record.insertion, RevisionType::Insertion, writer, AnnotationContent::With);
    if (record.deletion) BeginAnnotation(*record.deletion, RevisionType::Deletion, writer, AnnotationContent::With);
}

void CloseRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record) {
    if (record.deletion) EndAnnotation(context.GetWriter(), AnnotationContent::With);
    if (record.insertion) EndAnnotation(context.GetWriter(), AnnotationContent::With);
}

}  // namespace wordml
