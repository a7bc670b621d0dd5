#include "export/core/styles/style_entry.h"

#include "export/core/export_context.h"
#include "export/core/styles/style_cache.h"

namespace wordml {

using namespace msxml2003;

namespace {

constexpr uint32_t kTableStyleDefaultSize = kDefaultFontSize / kTwipsPerHalfPoint;

// The records of a table style's table, rows and cells, or of one of its conditions, as they are built.
struct TableParts {
    RXmlTblPr table;
    RXmlTrPr row;
    RXmlTcPr cell;
};

// A change of a style's properties takes its id here, as that of a table does where the table is written.
template <class Record>
void NumberChange(Record& record, RXmlExportContext& context) {
    if (record.revision) record.revision->info = *NumberRevision(record.revision->info, context);
}

// A style has no table layout, and a switch that is off is not written unless it turns off what the style inherits: a
// record that holds nothing else gives no w:tblPr.
void DropLayoutAlone(RXmlTblPr& table) {
    RXmlTblPr written = table;
    if (written.never_overlap == false) written.never_overlap.reset();
    if (written == RXmlTblPr{.fixed_layout = false}) table = {};
}

const IRStyle* GetTableBase(const IRStyle& style) {
    const IRStyle* base = GetParentStyle(style.GetProperties());
    return base && base->GetType() == StyleType::Table ? base : nullptr;
}

using FormatPart = BagPtr ConditionalFormat::*;

// Deeper than this, a chain of bases is taken to give nothing.
constexpr int kMaxBaseDepth = 64;

std::optional<bool> FindGiven(const IRStyle& style, int32_t condition, FormatPart part, BoolProp prop, int depth);

// What a style's format takes from elsewhere, as reading gives it: a condition from the same condition of its base,
// and then from its own whole table; the whole table from its base's.
std::optional<bool> FindInherited(const IRStyle& style, int32_t condition, FormatPart part, BoolProp prop,
                                  int depth = 0) {
    if (depth > kMaxBaseDepth) return std::nullopt;
    std::optional<bool> given;
    if (const IRStyle* base = GetTableBase(style)) given = FindGiven(*base, condition, part, prop, depth + 1);
    if (!given && condition != 0) given = FindGiven(style, 0, part, prop, depth + 1);
    return given;
}

std::optional<bool> FindGiven(const IRStyle& style, int32_t condition, FormatPart part, BoolProp prop, int depth) {
    const auto own = PropBagFind(style.GetCondProps(condition).*part, prop);
    return own ? own : FindInherited(style, condition, part, prop, depth);
}

// A switch that a format turns off is said where what it inherits turns it on.
void KeepOff(std::optional<bool>& on, const IRStyle& style, int32_t condition, FormatPart part, BoolProp prop) {
    const BagPtr& own = style.GetCondProps(condition).*part;
    if (!on && PropBagFind(own, prop) == false && FindInherited(style, condition, part, prop) == true) on = false;
}

// A bag that holds only the properties of rows gives no w:tblPr.
TableParts BuildTableParts(const ConditionalFormat& bags, const IRStyle& style, int32_t condition,
                           RXmlExportContext& context) {
    TableParts parts;
    if (!PropBagIsEmpty(bags.table)) {
        parts.table = RXmlTblPr::Build(bags.table, context, TblPrKind::Exceptions);
        // A style's width and layout are those that it states.
        if (const auto width = PropBagFind(bags.table, TblProp_Width)) parts.table.width = UnpackWidth(*width);
        parts.table.fixed_layout = PropBagFind(bags.table, TblProp_FixedLayout) == true;
        KeepOff(parts.table.bidi_visual, style, condition, &ConditionalFormat::table, TblProp_BidiVisual);
        DropLayoutAlone(parts.table);
        // What the table and its rows can both say is said once, of the table.
        parts.row = RXmlTrPr::Build(bags.table, nullptr, context);
        parts.row.exceptions.reset();
        if (!PropBagHas(bags.table, TblProp_TableJc)) parts.row.jc.reset();
        parts.row.cell_spacing.reset();
        KeepOff(parts.row.cant_split, style, condition, &ConditionalFormat::table, TblProp_CantSplit);
        KeepOff(parts.row.header, style, condition, &ConditionalFormat::table, TblProp_Header);
    }
    if (bags.cell) {
        parts.cell = RXmlTcPr::Build(bags.cell, PropBagGetSubBag(bags.cell), bags.table, context);
        parts.cell.text_flow.reset();
        KeepOff(parts.cell.fit_text, style, condition, &ConditionalFormat::cell, CellProp_FitText);
    }
    NumberChange(parts.table, context);
    NumberChange(parts.row, context);
    NumberChange(parts.cell, context);
    return parts;
}

RXmlStyleFormat KeepTableFormat(TableParts parts, RXmlParaPr paragraph, RXmlSpanPr run) {
    return {std::move(paragraph), std::move(run), std::move(parts.table), std::move(parts.row), std::move(parts.cell)};
}

RXmlStyleFormat BuildWholeTable(const IRStyle& style, RXmlExportContext& context) {
    TableParts parts = BuildTableParts(style.GetCondProps(0), style, 0, context);
    RXmlParaPr paragraph = RXmlParaPr::Build(style.GetProperties(), context);
    paragraph.style_id.reset();  // the base that it has is a table style, which no paragraph may name
    RXmlSpanPr run;
    if (const BagPtr run_bag = GetCompanionProperties(&style); !PropBagIsEmpty(run_bag)) {
        run = RXmlSpanPr::BuildWithStyles(run_bag, style.GetProperties(), context);
    }
    if (run.size == kTableStyleDefaultSize) run.size.reset();
    return KeepTableFormat(std::move(parts), std::move(paragraph), std::move(run));
}

bool IsEmpty(const ConditionalFormat& bags) {
    return PropBagIsEmpty(bags.table) && PropBagIsEmpty(bags.cell) && PropBagIsEmpty(bags.paragraph) &&
           PropBagIsEmpty(bags.run);
}

RXmlStyleFormat BuildCondition(const IRStyle& style, int32_t condition, RXmlExportContext& context) {
    const ConditionalFormat& bags = style.GetCondProps(condition);
    const auto unless_empty = [](const BagPtr& bag) { return PropBagIsEmpty(bag) ? nullptr : bag; };
    TableParts parts = BuildTableParts({unless_empty(bags.table), unless_empty(bags.cell)}, style, condition, context);
    parts.table.borders.reset();
    DropLayoutAlone(parts.table);
    RXmlParaPr paragraph = RXmlParaPr::Build(bags.paragraph, context);
    RXmlSpanPr run = RXmlSpanPr::BuildWithStyles(bags.run, nullptr, context);
    return KeepTableFormat(std::move(parts), std::move(paragraph), std::move(run));
}

bool IsEmpty(const RXmlStyleFormat& format) {
    return format.paragraph.IsEmpty() && format.run.IsEmpty() && format.table.IsEmpty() && format.row.IsEmpty() &&
           format.cell.IsEmpty();
}

// A condition whose bags hold only what a condition does not write, such as table borders, writes no w:tblStylePr.
void BuildTableStyle(const IRStyle& style, RXmlStyleRecords& records, RXmlExportContext& context) {
    records.format = BuildWholeTable(style, context);
    for (int32_t condition = 1; condition < kTableConditionCount; ++condition) {
        const ConditionalFormat& bags = style.GetCondProps(condition);
        if (IsEmpty(bags)) continue;
        RXmlStyleFormat format = BuildCondition(style, condition, context);
        if (!IsEmpty(format))
            records.conditional_formats.push_back({static_cast<TableCondition>(condition), std::move(format)});
    }
}

// Its base is a list style too, which no paragraph may name.
RXmlParaPr BuildListStyle(const BagPtr& own, RXmlExportContext& context) {
    RXmlParaPr paragraph = RXmlParaPr::Build(own, context);
    paragraph.style_id.reset();
    return paragraph;
}

// Its base is w:basedOn. Word names the style itself here, which means nothing more, and that is kept.
RXmlParaPr BuildParagraphStyle(const IRStyle& style, WStrView id, RXmlExportContext& context) {
    RXmlParaPr paragraph = RXmlParaPr::BuildForStyle(style.GetProperties(), id, context);
    paragraph.style_id.reset();
    if (style.GetFlags().names_itself) paragraph.style_id = context.GetStyleCache().GetStyleId(&style);
    return paragraph;
}

}  // namespace

RXmlStyleRecords RXmlStyleEntry::BuildRecords(RXmlExportContext& context) const {
    RXmlStyleRecords records;
    RXmlStyleFormat& format = records.format;
    const BagPtr& own = style.GetProperties();
    switch (style.GetType()) {
        case StyleType::Paragraph:
            format.paragraph = BuildParagraphStyle(style, id, context);
            format.run = RXmlSpanPr::BuildWithStyles(GetCompanionProperties(&style), own, context);
            break;
        case StyleType::Character: format.run = RXmlSpanPr::BuildWithStyles(own, nullptr, context); break;
        case StyleType::Table: BuildTableStyle(style, records, context); break;
        case StyleType::List: format.paragraph = BuildListStyle(own, context); break;
    }
    return records;
}

}  // namespace wordml
