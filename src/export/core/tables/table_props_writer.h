// Writes w:tblPr, w:tblPrEx, w:trPr and w:tcPr, for tables and for table styles. An empty record writes nothing.
#pragma once

#include "export/core/tables/table_records.h"

namespace wordml {

void WriteTblPr(const msxml2003::RXmlTblPr& record, RXmlWriter& writer);

// The row's exceptions go before, as a w:tblPrEx.
void WriteTrPr(const msxml2003::RXmlTrPr& record, RXmlWriter& writer);

void WriteTcPr(const msxml2003::RXmlTcPr& record, RXmlWriter& writer);

}  // namespace wordml
