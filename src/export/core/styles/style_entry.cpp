#include "export/core/styles/style_entry.h"

namespace wordml {

using namespace msxml2003;

namespace {

constexpr uint32_t kTableStyleDefaultSize = kDefaultFontSize / kTwipsPerHalfPoint;

// A style's table shading is written as that of its cells.
RXmlStyleFormat BuildTableParts(const ConditionalFormat& bags, RXmlExportContext& context) {
    RXmlStyleFormat format;
    if (!PropBagIsEmpty(bags.table)) {
        format.table = msxml2003::RXmlTblPr::Build(bags.table, context, msxml2003::TblPrKind::Exceptions);
        format.table.shading.reset();
        format.row = msxml2003::RXmlTrPr::Build(bags.table, nullptr, context);
        format.row.exceptions.reset();
    }
    if (bags.cell) {
        format.cell = msxml2003::RXmlTcPr::Build(bags.cell, nullptr, bags.table, context);
        format.cell.text_flow.reset();
    }
    return format;
}

RXmlStyleFormat BuildWholeTable(const IRStyle& style, RXmlExportContext& context) {
    RXmlStyleFormat format = BuildTableParts(style.GetCondProps(0), context);
    format.paragraph = RXmlParaPr::Build(style.GetProperties(), context);
    if (const BagPtr run = GetCompanionProperties(&style); !PropBagIsEmpty(run)) {
        format.run = RXmlSpanPr::BuildWithStyles(run, style.GetProperties(), context);
    }
    if (format.run.size == kTableStyleDefaultSize) format.run.size.reset();
    return format;
}

bool IsEmpty(const ConditionalFormat& bags) {
    return PropBagIsEmpty(bags.table) && PropBagIsEmpty(bags.cell) && PropBagIsEmpty(bags.paragraph) &&
           PropBagIsEmpty(bags.run);
}

RXmlStyleFormat BuildCondition(const ConditionalFormat& bags, RXmlExportContext& context) {
    const auto unless_empty = [](const BagPtr& bag) { return PropBagIsEmpty(bag) ? nullptr : bag; };
    RXmlStyleFormat format = BuildTableParts({unless_empty(bags.table), unless_empty(bags.cell)}, context);
    format.table.borders.reset();
    format.paragraph = RXmlParaPr::Build(bags.paragraph, context);
    format.run = RXmlSpanPr::BuildWithStyles(bags.run, nullptr, context);
    return format;
}

void BuildTableStyle(RXmlStyleEntry& entry, RXmlExportContext& context) {
    entry.format = BuildWholeTable(entry.style, context);
    for (int32_t condition = 1; condition < kTableConditionCount; ++condition) {
        const ConditionalFormat& bags = entry.style.GetCondProps(condition);
        if (IsEmpty(bags)) continue;
        entry.conditional_formats.push_back({static_cast<TableCondition>(condition), BuildCondition(bags, context)});
    }
}

}  // namespace

void RXmlStyleEntry::BuildRecords(RXmlExportContext& context) {
    const BagPtr& own = style.GetProperties();
    switch (style.GetType()) {
        case StyleType::Paragraph:
            format.paragraph = RXmlParaPr::BuildForStyle(own, id, context);
            format.run = RXmlSpanPr::BuildWithStyles(GetCompanionProperties(&style), own, context);
            break;
        case StyleType::Character: format.run = RXmlSpanPr::BuildWithStyles(own, nullptr, context); break;
        case StyleType::Table: BuildTableStyle(*this, context); break;
        case StyleType::List: break;
    }
}

}  // namespace wordml
