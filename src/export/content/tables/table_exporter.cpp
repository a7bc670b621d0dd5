#include "export/content/tables/table_exporter.h"

#include "export/content/peripherals/peripherals.h"
#include "export/content/tables/style_defaults.h"
#include "export/content/tables/table_geometry.h"
#include "export/content/tables/table_nesting.h"
#include "export/core/export_context.h"
#include "export/core/tables/table_props_writer.h"
#include "hostapi/style_sheet.h"

namespace wordml {

using namespace msxml2003;

namespace {

// Lets `change` complete the record from before a formatting change, when there is one.
template <class Record, class Change>
void ChangeOriginal(Record& record, const Change& change) {
    if (!record.revision) return;
    Record original = *record.revision->original;
    change(original);
    record.revision->original = std::make_shared<const Record>(std::move(original));
}

// The host keeps one change for a row, its table and its cells alike, so a change is written only where the
// properties before it differ from the present ones, and takes its id there. `keep` writes it all the same.
template <class Record>
void SettleChange(Record& record, RXmlExportContext& context, bool keep = false) {
    if (!record.revision) return;
    Record present = record;
    present.revision.reset();
    if (!keep && *record.revision->original == present) {
        record.revision.reset();
    } else {
        record.revision->info = *NumberRevision(record.revision->info, context);
    }
}

// What a row says of itself, without its exceptions and the marks of its insertion or deletion.
RXmlTrPr OwnRowProps(RXmlTrPr record) {
    record.exceptions.reset();
    record.insertion.reset();
    record.deletion.reset();
    record.revision.reset();
    return record;
}

bool IsSameChange(const RXmlRevisionInfo& a, const RXmlRevisionInfo& b) {
    return a.author == b.author && a.date == b.date;
}

// The usual alignment, which is otherwise left unsaid, is said where the style gives another.
void KeepUsualJc(std::optional<Justification>& jc, const BagPtr& own, const BagPtr& style) {
    const bool states_left = PropBagFind(own, TblProp_Jc) == Justification::Left;
    if (!jc && states_left && PropBagFind(style, TblProp_Jc).value_or(Justification::Left) != Justification::Left) {
        jc = Justification::Left;
    }
}

// A switch that the style sets is said to be off where it is.
void KeepOff(std::optional<bool>& on, const BagPtr& own, const BagPtr& style, BoolProp prop) {
    if (!on && PropBagFind(own, prop) == false && PropBagFind(style, prop) == true) on = false;
}

// The indent that the style gives, where the table stands there, is the style's to say.
void KeepStyleApart(RXmlTblPr& record, const BagPtr& first_row, const BagPtr& own, const BagPtr& style) {
    const auto indent = PropBagFind(first_row, TblProp_Ind);
    if (indent && !PropBagHas(own, TblProp_Ind) && record.indent == RXmlWidth{*indent}) record.indent.reset();
    KeepUsualJc(record.jc, own, style);
    KeepOff(record.bidi_visual, own, style, TblProp_BidiVisual);
}

// A first row that says more of its table's properties than its table keeps the table's apart: the table is saved with
// those, and the row with its own as exceptions.
void TakeTableProps(RXmlTblPr& record, const BagPtr& first_row, RXmlStyleDefaults& style_defaults,
                    RXmlExportContext& context) {
    const BagPtr kept = PropBagFind(first_row, TblProp_TableProps);
    if (!kept) return;
    const RXmlTblPr table = RXmlTblPr::Build(style_defaults.WithoutRowDefaults(kept), context, TblPrKind::Table);
    record.borders = table.borders;
    record.shading = table.shading;
    record.cell_margins = table.cell_margins;
    record.cell_spacing = table.cell_spacing;
}

void SetGeometry(RXmlTblPr& record, const BagPtr& first_row, const RXmlTableRowGroup& rows, TableState state,
                 const RXmlTableGrid& grid) {
    // A table that states no indent and stands where none puts it says nothing of it.
    const int32_t indent = ComputeTblInd(first_row, record, grid);
    if (record.indent || indent != 0) record.indent = RXmlWidth{indent};
    record.width = ComputeTblW(rows, state, grid);
}

// The schema asks for a grid of one column at least: a table whose rows have no widths gets a column of no width for
// each cell of its widest row.
void WriteTblGrid(const RXmlTableGrid& grid, const RXmlTableRowGroup& rows, RXmlWriter& writer) {
    const std::vector<int32_t>& positions = grid.GetPositions();
    const auto write_column = [&](int32_t width) {
        writer.WriteElement("w:gridCol", [&] { writer.WriteIntAttr("w:w", width); });
    };
    writer.WriteElement("w:tblGrid", [&] {
        for (size_t i = 1; i < positions.size(); ++i) write_column(positions[i] - positions[i - 1]);
        if (positions.size() >= 2) return;
        const size_t cells =
            std::ranges::max_element(rows, {}, [](const RXmlTableRow& row) { return row.cells.size(); })->cells.size();
        for (size_t i = 0; i < std::max<size_t>(cells, 1); ++i) write_column(0);
    });
}

// A cell of a grid that was shrunk to fit a page shrinks with it: its width would otherwise widen it again.
void FitToGrid(RXmlTcPr& record, const RXmlTableGrid& grid, const RXmlRowSpans& spans, size_t index) {
    if (grid.IsScaled() && record.width && record.width->type == WidthType::Twips && index < spans.widths.size()) {
        record.width->value = spans.widths[index];
    }
}

// A cell's laid-out width holds its share of the row's cell spacing, which its w:tcW does not: reading would add it
// once more. A cell whose stated width held it too keeps that.
void TakeOutSpacing(RXmlTcPr& record, const BagPtr& cell, const BagPtr& row, size_t index, size_t cell_count) {
    const CellSpacing* spacing = PropBagFind(row, TblProp_CellSpacing);
    if (!spacing || spacing->horizontal <= 0 || !record.width || record.width->type != WidthType::Twips) return;
    if (PropBagFind(cell, CellProp_WidthHoldsSpacing).value_or(false)) return;
    const int64_t share = GetSpacingShare(spacing->horizontal, index, cell_count);
    if (record.width->value > share) record.width->value = static_cast<int32_t>(record.width->value - share);
}

void SetGridBeforeAfter(RXmlTrPr& record, const RXmlRowSpans& spans) {
    record.before = spans.before;
    record.after = spans.after;
}

// What a row says of its table stands against the table's own: what it repeats is left out, and what only the table
// has is cancelled with `none`.
template <class T>
void SettleException(std::optional<T>& own, const std::optional<T>& table, const T& none) {
    if (own == table) {
        own.reset();
    } else if (table && !own) {
        own = none;
    }
}

// Before a change a row said of its table's cell margins only the edges that it had otherwise: the rest it took from
// the table, as a reader does.
void LeaveOutRepeatedMargins(RXmlTrPr& row, const RXmlTblPr& table) {
    auto* own = row.exceptions ? &row.exceptions->cell_margins : nullptr;
    if (!own || !*own || !table.cell_margins || **own == *table.cell_margins) return;
    for (size_t edge = 0; edge < (*own)->size(); ++edge) {
        if ((**own)[edge] == (*table.cell_margins)[edge]) (**own)[edge].reset();
    }
}

// In the file a row inherits from its table, whose properties are those of the first row: so a row that lacks one of
// them has to cancel it.
void ResetRowExceptions(RXmlTrPr& row, const RXmlTblPr& table) {
    SettleException(row.cell_spacing, table.cell_spacing, RXmlWidth());
    SettleException(row.jc, table.jc, Justification::Left);

    RXmlTblPr exceptions = row.exceptions.value_or(RXmlTblPr());
    RXmlTblBorders no_borders;
    for (size_t edge = 0; edge < no_borders.size(); ++edge) {
        if (table.borders && (*table.borders)[edge]) no_borders[edge] = RXmlBorder();
    }
    RXmlCellMar default_margins;
    std::ranges::transform(kDefaultCellMargins, default_margins.begin(),
                           [](int32_t margin) { return RXmlWidth{margin}; });
    SettleException(exceptions.shading, table.shading, RXmlShd());
    SettleException(exceptions.borders, table.borders, no_borders);
    SettleException(exceptions.cell_margins, table.cell_margins, default_margins);
    row.exceptions = exceptions != RXmlTblPr() ? std::optional(std::move(exceptions)) : std::nullopt;
}

// No run is written for the mark that ends a row, so what starts at it goes behind the last cell, and what ends with
// it behind the row.
void WriteMarks(const std::vector<RXmlBoundary>& boundaries, BoundarySide side) {
    for (const RXmlBoundary& boundary : boundaries) {
        if (boundary.side == side) boundary.peripheral->ExportAt(boundary.position, side);
    }
}

}  // namespace

struct RXmlTableExporter::Table {
    const RXmlTableRowGroup& rows;
    RXmlTableGrid grid;
    RXmlTableGrid former_grid;
    RXmlStyleDefaults style_defaults;
    RXmlTblPr record;
};

RXmlTableExporter::RXmlTableExporter(RXmlExportContext& context)
    : context_(context), range_exporter_(context), row_markup_(WriteTrPr), cell_markup_(WriteTcPr) {}

RXmlTableExporter::~RXmlTableExporter() = default;

void RXmlTableExporter::Export(Range block) {
    const auto iterator = context_.CreateReadIterator(block);
    if (!iterator) return;

    const StoryKind story = context_.GetStoryTypeAt(block.start);
    WriteBlock(RXmlTableScan(*iterator, context_.GetTableNesting().Depth(story) + 1), story);
}

void RXmlTableExporter::WriteBlock(const RXmlTableBlock& block, StoryKind story) {
    RXmlTableNesting& nesting = context_.GetTableNesting();
    nesting.Enter(story);
    story_ = story;
    depth_ = nesting.Depth(story);
    for (const RXmlTableRowGroup& rows : block.tables) WriteTable(rows);
    range_exporter_.ExportRange(block.rest);
    nesting.Leave(story);
}

void RXmlTableExporter::WriteTable(const RXmlTableRowGroup& rows) {
    const BagPtr first_row = rows.front().ResolveProps();
    Table table{rows, BuildGrid(rows, context_.GetDocument(), depth_), BuildFormerGrid(rows),
                RXmlStyleDefaults(first_row)};
    const BagPtr own_first_row = table.style_defaults.WithoutRowDefaults(first_row);
    table.record = RXmlTblPr::Build(own_first_row, context_, TblPrKind::Table);
    TakeTableProps(table.record, first_row, table.style_defaults, context_);
    last_cell_.reset();  // another table's style may give its cells another formatting
    SetGeometry(table.record, first_row, rows, TableState::Current, table.grid);
    KeepStyleApart(table.record, first_row, own_first_row, table.style_defaults.GetRowDefaults());
    ChangeOriginal(table.record, [&](RXmlTblPr& original) {
        SetGeometry(original, PropBagGetSubBag(first_row), rows, TableState::Former, table.former_grid);
    });
    SettleChange(table.record, context_);

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:tbl", [&] {
        WriteTblPr(table.record, writer);
        WriteTblGrid(table.grid, rows, writer);
        for (size_t i = 0; i < rows.size(); ++i) WriteRow(table, i);
    });
}

void RXmlTableExporter::WriteRow(Table& table, size_t index) {
    const RXmlTableRow& row = table.rows[index];
    const RXmlRowSpans spans = table.grid.RowSpans(index);
    const RXmlRowSpans former_spans = table.former_grid.RowSpans(index);

    RXmlStyleDefaults& style = table.style_defaults;
    const BagPtr own = style.WithoutRowConditions(style.WithoutRowDefaults(row.ResolveProps()));
    RXmlTrPr record = RXmlTrPr::Build(own, row.mark_props, context_);
    KeepUsualJc(record.jc, own, style.GetRowDefaults());
    const BagPtr conditional = style.GetRowConditionFormat(own);
    for (const BagPtr& given : {style.GetRowDefaults(), conditional}) {
        KeepOff(record.cant_split, own, given, TblProp_CantSplit);
        KeepOff(record.header, own, given, TblProp_Header);
    }
    SetGridBeforeAfter(record, spans);
    // The row stood in its table as the table was then.
    const RXmlTblPr& former_table = table.record.revision ? *table.record.revision->original : table.record;
    ChangeOriginal(record, [&](RXmlTrPr& original) {
        SetGridBeforeAfter(original, former_spans);
        LeaveOutRepeatedMargins(original, former_table);
        ResetRowExceptions(original, former_table);
    });
    ResetRowExceptions(record, table.record);
    SettleRowChange(record, table.record);

    std::vector<RXmlBoundary> marks;
    context_.GetPeripherals().GetBoundaries({row.range.End() - 1, 1}, marks);

    RXmlWriter& writer = context_.GetWriter();
    writer.WriteElement("w:tr", [&] {
        row_markup_.Write(record, writer);
        for (size_t i = 0; i < row.cells.size(); ++i) WriteCell(table, row, i, spans, former_spans);
        WriteMarks(marks, BoundarySide::Start);
    });
    WriteMarks(marks, BoundarySide::End);
}

void RXmlTableExporter::WriteCell(Table& table, const RXmlTableRow& row, size_t index, const RXmlRowSpans& spans,
                                  const RXmlRowSpans& former_spans) {
    const BagPtr cell = row.GetCellProps(index);
    RXmlTcPr record = BuildCellRecord(cell, row, index, table.style_defaults);
    record.grid_span = spans.GetGridSpan(index);
    FitToGrid(record, table.grid, spans, index);
    TakeOutSpacing(record, cell, row.props, index, row.cells.size());
    const RevisionMark* own_change = PropBagFind(cell, CellProp_Revision);
    const bool is_own_change = own_change && own_change->IsSet();
    ChangeOriginal(record, [&](RXmlTcPr& original) {
        original.grid_span = former_spans.GetGridSpan(index);
        FitToGrid(original, table.former_grid, former_spans, index);
        // A cell's own former width is the one that the change stated. One that the change left alone is the
        // present cell, laid out in the present row.
        if (!is_own_change) TakeOutSpacing(original, cell, row.props, index, row.cells.size());
    });
    SettleChange(record, context_, is_own_change);

    RXmlWriter& writer = context_.GetWriter();
    RXmlTableNesting& nesting = context_.GetTableNesting();
    table.style_defaults.SetCellConditions(row.GetCellProps(index), row.props);
    const RXmlTableNesting::CellStyle outer =
        nesting.SetCellStyle({table.style_defaults.IsEmpty() ? nullptr : &table.style_defaults, depth_});
    writer.WriteElement("w:tc", [&] {
        cell_markup_.Write(record, writer);
        WriteCellContent(row.cells[index]);
    });
    nesting.SetCellStyle(outer);
}

// A change of the exceptions goes into w:tblPrEx. One that shows nowhere else stays with the row, unless it is that of
// the table, which has written it.
void RXmlTableExporter::SettleRowChange(RXmlTrPr& record, const RXmlTblPr& table) {
    if (!record.revision) return;
    const RXmlTrPr& original = *record.revision->original;
    const bool exceptions_changed = original.exceptions != record.exceptions;
    if (exceptions_changed) {
        RXmlTblPr& exceptions = record.exceptions ? *record.exceptions : record.exceptions.emplace();
        exceptions.revision = {record.revision->info,
                               std::make_shared<const RXmlTblPr>(original.exceptions.value_or(RXmlTblPr()))};
        SettleChange(exceptions, context_, true);
    }
    const bool by_table = table.revision && IsSameChange(table.revision->info, record.revision->info);
    const bool own_changed = OwnRowProps(original) != OwnRowProps(record);
    if (own_changed || !(exceptions_changed || by_table)) {
        SettleChange(record, context_, true);
    } else {
        record.revision.reset();
    }
}

// The cells of a row that are formatted alike share one bag, and so do the rows: such a cell's record is built once.
// One with a formatting change is built each time, since its change takes a revision id of its own.
RXmlTcPr RXmlTableExporter::BuildCellRecord(const BagPtr& cell, const RXmlTableRow& row, size_t index,
                                            RXmlStyleDefaults& style_defaults) {
    const BagPtr former = row.GetFormerCellProps(index);
    const auto build = [&](const BagPtr& former_cell) {
        const BagPtr own = style_defaults.WithoutCellConditions(style_defaults.WithoutCellDefaults(cell), row.props);
        const BagPtr former_own =
            style_defaults.WithoutCellConditions(style_defaults.WithoutCellDefaults(former_cell), row.props);
        RXmlTcPr record = RXmlTcPr::Build(own, former_own, row.props, context_);
        KeepOff(record.fit_text, own, style_defaults.GetCellDefaults(), CellProp_FitText);
        return record;
    };
    if (former) return build(former);
    if (!last_cell_ || last_cell_->cell != cell || last_cell_->row != row.props) {
        RXmlTcPr record = build(nullptr);
        last_cell_ = {cell, row.props, std::move(record)};
    }
    return last_cell_->record;
}

void RXmlTableExporter::WriteCellContent(const RXmlTableCell& cell) {
    if (cell.pieces.empty()) {
        range_exporter_.ExportRange(cell.range);
        return;
    }
    if (!nested_exporter_) nested_exporter_ = std::make_unique<RXmlTableExporter>(context_);
    for (const auto& [range, tables] : cell.pieces) {
        tables ? nested_exporter_->WriteBlock(*tables, story_) : range_exporter_.ExportRange(range);
    }
}

}  // namespace wordml
