// The element around a run's content, and the annotations of a tracked run.
#pragma once

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSpanPr;
}

// Whether the run that is being written is an m:r, as it is only in the export of an equation.
bool IsMathRun(RXmlExportContext& context);

// With the run's properties. An m:r holds its revision annotations, whereas a w:r stands in them.
void BeginRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);
void EndRunElement(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);

// An insertion stands outside a deletion.
void OpenRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);
void CloseRunRevisions(RXmlExportContext& context, const msxml2003::RXmlSpanPr& record);

}  // namespace wordml
