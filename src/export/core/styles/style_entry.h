// One style as an export saves it.
#pragma once

#include <vector>

#include "export/core/props/kept_record.h"
#include "export/core/props/para_pr.h"
#include "export/core/props/toggles.h"
#include "export/core/tables/table_records.h"
#include "hostapi/style_sheet.h"
#include "model/table_condition.h"

namespace wordml {

// The records that a style's type does not have stay empty, and write nothing. A document may have many thousand
// styles, which the cache keeps for the whole export, so an empty record takes no room.
struct RXmlStyleFormat {
    RXmlKeptRecord<msxml2003::RXmlParaPr> paragraph;
    RXmlKeptRecord<msxml2003::RXmlSpanPr> run;
    RXmlKeptRecord<msxml2003::RXmlTblPr> table;
    RXmlKeptRecord<msxml2003::RXmlTrPr> row;
    RXmlKeptRecord<msxml2003::RXmlTcPr> cell;
};

struct RXmlStyleCondEntry {
    TableCondition condition;
    RXmlStyleFormat format;
};

struct RXmlStyleEntry {
    // Those of the style's bases must have been built.
    void BuildRecords(RXmlExportContext& context);

    const IRStyle& style;
    WStr id;
    RXmlStyleFormat format;
    std::vector<RXmlStyleCondEntry> conditional_formats;
    std::optional<StyleToggleChain> toggles;  // set once the records are built
};

}  // namespace wordml
