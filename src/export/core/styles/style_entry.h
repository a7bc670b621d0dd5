// One style as an export saves it.
#pragma once

#include <vector>

#include "export/core/props/kept_record.h"
#include "export/core/props/para_pr.h"
#include "export/core/props/span_pr.h"
#include "export/core/props/toggles.h"
#include "export/core/tables/table_records.h"
#include "hostapi/style_sheet.h"
#include "model/table_condition.h"

namespace wordml {

// The records that a style's type does not have stay empty, and write nothing.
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

// The formatting of a style as w:style writes it.
struct RXmlStyleRecords {
    RXmlStyleFormat format;
    std::vector<RXmlStyleCondEntry> conditional_formats;
};

// A document may have many thousand styles, which the cache keeps for the whole export, so an entry keeps only what
// the body asks of its style. The records are built once before the body, for what that notes, and again as the style
// is written.
struct RXmlStyleEntry {
    // The bases of the style must have been built.
    RXmlStyleRecords BuildRecords(RXmlExportContext& context) const;

    const IRStyle& style;
    WStr id;
    std::optional<ListLevelKey> list_level;   // by which a paragraph style is numbered
    std::optional<StyleToggleChain> toggles;  // set once the records are built
};

}  // namespace wordml
