// One format of a table style: a w:tblStylePr, or the properties that stand in the w:style itself.
#pragma once

#include "hostapi/style_sheet.h"
#include "import/core/element_handler.h"
#include "import/text/styles/style_index.h"
#include "import/text/tables/table_styles.h"

namespace wordml {

// The part that both passes share. A handler that is never started reads the format of the whole table: the style's
// handler offers it the children.
class RXmlTableFormatHandler : public RXmlElementHandler {
public:
    void SetStyle(StyleIndex style, StyleIndex base) {
        style_ = style;
        base_ = base;
    }

    // Stores the child that was read last. What is stored later does not reach the formats that inherit from it.
    void FlushTableStyleProps();

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token) override { FlushTableStyleProps(); }

protected:
    RXmlTableFormatHandler(RXmlImportContext& context, RXmlTableStyles& store)
        : RXmlElementHandler(context), store_(store) {}

    // Null for a part that this pass does not read.
    virtual XmlAttrHandler* EnterPart(TablePart part) = 0;
    virtual BagPtr TakePart(TablePart part) = 0;

    TableCondition condition_ = TableCondition::WholeTable;

private:
    RXmlTableStyles& store_;
    StyleIndex style_ = kNoStyle;
    StyleIndex base_ = kNoStyle;
    std::optional<TablePart> pending_;
};

class RXmlTblStylePrHandler final : public RXmlTableFormatHandler {
public:
    explicit RXmlTblStylePrHandler(RXmlImportContext& context);

private:
    XmlAttrHandler* EnterPart(TablePart part) override;
    BagPtr TakePart(TablePart part) override;
};

// A style's formats as the host takes them: what the style says of each, the rows' properties with its table's. The
// style may be null.
std::array<ConditionalFormat, kTableConditionCount> CollectConditionalFormats(const RXmlTableStyle* style);

}  // namespace wordml
