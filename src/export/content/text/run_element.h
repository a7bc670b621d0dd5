// The element around a run's content, and the annotations of a tracked run.
#pragma once

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSpanPr;
}

// The run's properties are the caller's to write.
void BeginRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);
void EndRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);

// An insertion stands outside a deletion.
void OpenRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);
void CloseRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);

}  // namespace wordml
