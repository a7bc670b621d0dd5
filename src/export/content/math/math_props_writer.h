// Writes what the marks of an equation stand for: an object's property element, and m:ctrlPr.
#pragma once

#include "export/core/props/span_pr.h"

namespace wordml {

class IRMathObject;

// The record is that of the object's opening mark. The element is written even when it is empty.
void WriteMathObjectPr(RXmlExportContext& context, const IRMathObject& object, const msxml2003::RXmlSpanPr& mark);

// Nothing for a mark without formatting.
void WriteMathCtrlPr(RXmlExportContext& context, const msxml2003::RXmlSpanPr& mark);

}  // namespace wordml
