// Writes a block of table paragraphs as one w:tbl, or as several where the rows' style or position changes.
#pragma once

#include <memory>

#include "export/content/tables/record_markup.h"
#include "export/content/tables/table_grid.h"
#include "export/content/tables/table_scan.h"
#include "export/content/text/range_exporter.h"

namespace wordml {

// An exporter is busy until Export returns: it keeps another for the tables nested in its own.
class RXmlStyleDefaults;

class RXmlTableExporter {
public:
    explicit RXmlTableExporter(RXmlExportContext& context);
    ~RXmlTableExporter();

    // Paragraphs that form no complete row follow the table as ordinary ones.
    void Export(Range block);

private:
    struct Table;

    // The record of the latest cell without a formatting change, with the bags that it was built from.
    struct BuiltCell {
        BagPtr cell;
        BagPtr row;
        msxml2003::RXmlTcPr record;
    };

    void WriteBlock(const RXmlTableBlock& block, StoryKind story);
    void WriteTable(const RXmlTableRowGroup& rows);
    void WriteRow(Table& table, size_t index);
    void WriteCell(Table& table, const RXmlTableRow& row, size_t index, const RXmlRowSpans& spans,
                   const RXmlRowSpans& former_spans);
    void WriteCellContent(const RXmlTableCell& cell);
    msxml2003::RXmlTcPr BuildCellRecord(const BagPtr& cell, const RXmlTableRow& row, size_t index,
                                        RXmlStyleDefaults& style_defaults);
    void SettleRowChange(msxml2003::RXmlTrPr& record, const msxml2003::RXmlTblPr& table);

    RXmlExportContext& context_;
    RXmlRangeExporter range_exporter_;
    std::unique_ptr<RXmlTableExporter> nested_exporter_;
    std::optional<BuiltCell> last_cell_;
    RXmlRecordMarkup<msxml2003::RXmlTrPr> row_markup_;
    RXmlRecordMarkup<msxml2003::RXmlTcPr> cell_markup_;
    StoryKind story_ = StoryKind::Main;
    int32_t depth_ = 0;
};

}  // namespace wordml
