/*
 * Collects the properties of a table, row or cell in a bag while the element's children are read.
 * The handlers serve open tables and style formats alike: with a table open they also pass widths,
 * layout and merges on to it, and without one they only fill the bag, which the style's handler
 * takes. The look read from w:tblPr is kept in the table styles and later decides which conditions
 * of rows and cells count, so w:tblPr has to be read before them.
 */
#include "import/text/tables/table_props_handlers.h"

#include "import/core/import_context.h"
#include "import/core/permission_ranges.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/styles/style_context.h"
#include "import/text/tables/table.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_prop_readers.h"
#include "import/text/tables/table_styles.h"

namespace wordml {
namespace {

using namespace tok;

struct LookRule {
    uint32_t bit;  // of w:tblLook
    TableCondition edge;
};

// The order is a precedence: EnterLevel lets only the first matching entry count, so rows come
// before columns and the first of each before the last.
constexpr LookRule kLookRules[] = {
    {0x020, TableCondition::FirstRow},
    {0x040, TableCondition::LastRow},
    {0x080, TableCondition::FirstCol},
    {0x100, TableCondition::LastCol},
};

uint16_t ParseTblLook(const XmlRoAttr& element) {
    return LoWord(ParseHex32(element.FindText(w::val).value_or(u"")));
}

ConditionMask GetLookEdges(uint16_t bits) {
    ConditionMask edges = 0;
    // A look of 0x4A0 holds 0x020 and 0x080 and so gives the first row and the first column. Bits
    // without a rule are passed over.
    for (const auto& [bit, edge] : kLookRules) edges |= bits & bit ? MaskOf(edge) : 0;
    return edges;
}

// Of the edges that a row or cell names only the first can count, and only when the table's look has it.
void EnterLevel(RXmlTableStyles& styles, TablePart level, const XmlRoAttr& cnf_style) {
    ConditionMask conditions = ParseConditions(cnf_style);
    ConditionMask allowed = styles.GetCurrentTblLook();
    for (const LookRule& rule : kLookRules) {
        const ConditionMask edge = MaskOf(rule.edge);
        if (!(conditions & edge)) continue;
        // The first named edge uses up the allowance, whether or not the look has it. With first
        // row and first column named, a look with both keeps the first row only; a look with just
        // the first column keeps neither. Conditions that are not edges pass unchanged.
        if (!(std::exchange(allowed, 0) & edge)) conditions &= ~edge;
    }
    styles.EnterLevel(level, conditions);
}

RXmlTable* GetTable(RXmlImportContext& context) {
    return context.GetTableContext().GetCurrentTable();
}

}  // namespace

bool RXmlTablePropsHandler::StartElement(Token, const XmlRoAttr&) {
    bag_ = PropBagCreate(schema_);
    return true;
}

BagPtr RXmlTablePropsHandler::TakeBag() {
    // The caller becomes the holder of the bag, and a second call, or one before any start tag,
    // gives an empty bag rather than null.
    return bag_ ? std::exchange(bag_, nullptr) : PropBagCreate(schema_);
}

XmlAttrHandler* RXmlTablePropsHandler::EnterProperty(Token token, AnnotationKind change) {
    if (token != aml::annotation) return SimpleChild();
    // The bag has to be offered before the revision is read, so that the annotation stack knows
    // which properties the change belongs to.
    context_.GetAnnotationStack().OfferBag(bag_);
    context_.GetAnnotationStack().SetKind(change);
    return Child<RXmlRevisionsHandler>();
}

// ---- w:tblPr

RXmlTblprHandler::RXmlTblprHandler(RXmlImportContext& context) : RXmlTablePropsHandler(context, GetTablePropSchema()) {}

XmlAttrHandler* RXmlTblprHandler::EnterSubElement(Token token) {
    return EnterProperty(token, AnnotationKind::TableFormatting);
}

void RXmlTblprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    RXmlTable* table = GetTable(context_);
    switch (token) {
        case w::tblStyle: ReadStyle(attributes); break;
        case w::tblLook: {
            // The look is kept twice: its edges in the table styles, for the rows and cells to
            // come, and its full 16 bits in the bag.
            const uint16_t look = ParseTblLook(attributes);
            context_.GetTableStyles().SetCurrentTblLook(GetLookEdges(look));
            PropBagSet(bag_, TblProp_Look, look);
            break;
        }
        case w::tblLayout:
            // The open table learns only of a fixed layout; the bag records either answer.
            if (table && attributes.FindText(w::type) == u"Fixed") table->SetFixedLayout();
            ReadTableProp(token, attributes, bag_);
            break;
        case w::tblW:
            if (table) table->SetWidth(ParseWidthAttrs(attributes));
            ReadTableProp(token, attributes, bag_);
            break;
        case w::permStart: context_.GetPermRanges().BeginPermRange(attributes); break;
        case w::permEnd: context_.GetPermRanges().EndPermRange(attributes); break;
        default: ReadTableProp(token, attributes, bag_);
    }
}

void RXmlTblprHandler::ReadStyle(const XmlRoAttr& element) {
    const StyleIndex style = ReadTableStyleRef(context_, element, bag_);
    // A missing or unknown style leaves the current style as it was and adds nothing to the bag.
    if (style == kNoStyle) return;
    // The style must be made current first, since GetStyleProps is not told which style to read.
    // Its properties go into the same bag that the later children write to, so what the table
    // states itself is set over them.
    context_.GetTableStyles().SetCurrentStyle(style);
    context_.GetTableStyles().GetStyleProps(TablePart::Table, bag_);
}

// A document cannot tell two such tables from one, whose rows must then line up.
void RXmlTblprHandler::EndElement(Token) {
    RXmlTable* table = GetTable(context_);
    // In a style the bag stays here until TakePart fetches it.
    if (!table) return;
    // If the table before has an indent of 108 and this one states 0, this one gets 108 too.
    // previous_ is null unless the two tables follow each other directly.
    if (previous_ && HaveSameStyleAndPosition(previous_, bag_)) {
        PropBagSet(bag_, TblProp_Ind, PropBagGetValue(previous_, TblProp_Ind));
    }
    // The layout is always written out, so a table bag that reaches the table never leaves it
    // open.
    if (!PropBagHas(bag_, TblProp_FixedLayout)) PropBagSet(bag_, TblProp_FixedLayout, false);
    table->SetTableTblPrBag(TakeBag());
}

StyleIndex ReadTableStyleRef(RXmlImportContext& context, const XmlRoAttr& element, BagPtr& table) {
    const RXmlStyleContext& styles = context.GetStyleContext();
    const auto id = element.FindText(w::val);
    const StyleIndex style = id ? styles.FindStyleIndex(*id) : kNoStyle;
    if (style != kNoStyle) PropBagSet(table, TblProp_Style, styles.GetTableStyle(style));
    return style;
}

// ---- w:trPr and w:tblPrEx

RXmltrprHandler::RXmltrprHandler(RXmlImportContext& context) : RXmlTablePropsHandler(context, GetTablePropSchema()) {}

// An inserted or deleted row says so here, but the mark that ends the row is what keeps it.
XmlAttrHandler* RXmltrprHandler::EnterSubElement(Token token) {
    RXmlTable* table = GetTable(context_);
    if (token == aml::annotation && table) context_.GetAnnotationStack().OfferRowMark(table->GetRowMarkProps());
    return EnterProperty(token, AnnotationKind::RowFormatting);
}

void RXmltrprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    const RXmlTable* table = GetTable(context_);
    if (token == w::cnfStyle) {
        EnterLevel(context_.GetTableStyles(), TablePart::Row, attributes);
        // The bag keeps the conditions as the file states them; only the set given to the styles
        // is narrowed by the look.
        PropBagSet(bag_, TblProp_CnfStyle, ParseConditions(attributes));
    } else if (table || token != w::tblCellMar) {
        ReadRowProp(token, attributes, bag_);
        // Both readers see each token, but they know different ones, so at most one acts. The
        // table's borders are the starting point for a row that changes only some edges.
        ReadSharedTableProp(token, attributes, table ? table->GetTableProps() : nullptr, bag_);
    }
}

// ---- w:tcPr

RXmltcprHandler::RXmltcprHandler(RXmlImportContext& context) : RXmlTablePropsHandler(context, GetCellPropSchema()) {}

XmlAttrHandler* RXmltcprHandler::EnterSubElement(Token token) {
    return EnterProperty(token, AnnotationKind::CellFormatting);
}

void RXmltcprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    RXmlTable* table = GetTable(context_);
    if (token == w::cnfStyle) {
        EnterLevel(context_.GetTableStyles(), TablePart::Cell, attributes);
        PropBagSet(bag_, CellProp_CnfStyle, ParseConditions(attributes));
    } else if (token == w::shd) {
        ReadShading(attributes);
    } else if (token == w::hmerge) {
        // A horizontal merge is carried out on the table and leaves nothing in the bag; in a style
        // it has no effect.
        if (table && IsMergedWithBefore(attributes)) table->JoinPreviousCell();
    } else if (token != w::tcW || !table) {
        ReadCellProp(token, attributes, bag_);
    } else if (const TableWidth width = ParseWidthAttrs(attributes); width.type != WidthType::Twips) {
        ReadCellProp(token, attributes, bag_);
    } else if (width.value > 0) {
        // The grid wins over the stated width: a cell stating 2000 over columns that add up to
        // 2100 is stored as 2100. Without a grid width the stated one is stored. A twips width of
        // 0 or less sets nothing.
        table->SetStatedCellWidth(width.value);
        const int32_t grid_width = table->GetCellGridWidth();
        grid_width > 0 ? PropBagSet(bag_, CellProp_Width, PackWidth({grid_width}))
                       : ReadCellProp(token, attributes, bag_);
    }
}

// Cells shaded alike share one block, which is cheaper to make and to compare.
void RXmltcprHandler::ReadShading(const XmlRoAttr& element) {
    const TableShading shading = ParseTableShading(element);
    const TableShading* before = CellProp_Shading.Unwrap(shading_);
    // Only the last block made is remembered. Grey, grey, white makes two blocks; grey, white,
    // grey makes three. A cell without w:shd does not disturb it.
    if (!before || *before != shading) shading_ = CellProp_Shading.Wrap(shading);
    PropBagSet(bag_, PropId(CellProp_Shading), shading_);
}

}  // namespace wordml
