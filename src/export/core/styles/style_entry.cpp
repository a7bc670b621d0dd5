#include "export/core/styles/style_entry.h"

namespace wordml {

using namespace msxml2003;

namespace {

constexpr uint32_t kTableStyleDefaultSize = kDefaultFontSize / kTwipsPerHalfPoint;

RXmlStyleFormat BuildWholeTable(const IRStyle& style, RXmlExportContext& context) {
    RXmlStyleFormat format;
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
    RXmlStyleFormat format;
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
