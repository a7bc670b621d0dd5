/*
 * Reads one format of a table style part by part and lays a style's formats out for the host. Each
 * child element is mapped to a part, read by that part's property handler, and stored when the
 * next child is entered, when the element ends or when FlushTableStyleProps is called. The base
 * class keeps this order, and the derived class says which handler reads a part and how its bag is
 * taken back. CollectConditionalFormats later gathers the stored bags of a finished style.
 */
#include "import/text/tables/table_format_handler.h"

#include "common/table_words.h"
#include "import/core/import_context.h"
#include "import/text/formatting/para_properties_handler.h"
#include "import/text/tables/table_props_handlers.h"

namespace wordml {
namespace {

std::optional<TablePart> PartOf(Token element) {
    switch (element) {
        case tok::w::tblPr: return TablePart::Table;
        case tok::w::trPr: return TablePart::Row;
        case tok::w::tcPr: return TablePart::Cell;
        case tok::w::pPr: return TablePart::Paragraph;
        case tok::w::rPr: return TablePart::Run;
        default: return std::nullopt;
    }
}

}  // namespace

// A w:tblStylePr for the whole table is not read.
bool RXmlTableFormatHandler::StartElement(Token, const XmlRoAttr& attributes) {
    // A missing or unknown w:type also becomes WholeTable here, so such an element is refused as
    // well.
    condition_ = attributes.FindEnum(tok::w::type, kTableConditions).value_or(TableCondition::WholeTable);
    return condition_ != TableCondition::WholeTable;
}

XmlAttrHandler* RXmlTableFormatHandler::EnterSubElement(Token token) {
    // The child read before has to be stored first, since pending_ remembers only one part. This
    // happens even when the new child is not a part that is read.
    FlushTableStyleProps();
    const auto part = PartOf(token);
    XmlAttrHandler* handler = part ? EnterPart(*part) : nullptr;
    if (handler) pending_ = part;
    return handler;
}

void RXmlTableFormatHandler::FlushTableStyleProps() {
    // Clearing pending_ while reading it lets a flush be repeated: a second call finds nothing and
    // stores nothing.
    if (const auto part = std::exchange(pending_, std::nullopt)) {
        store_.SetConditionProps(style_, base_, condition_, *part, TakePart(*part));
    }
}

RXmlTblStylePrHandler::RXmlTblStylePrHandler(RXmlImportContext& context)
    : RXmlTableFormatHandler(context, context.GetTableStyles()) {}

XmlAttrHandler* RXmlTblStylePrHandler::EnterPart(TablePart part) {
    switch (part) {
        case TablePart::Table: return Child<RXmlTblprHandler>();
        case TablePart::Row: return Child<RXmltrprHandler>();
        case TablePart::Cell: return Child<RXmltcprHandler>();
        case TablePart::Paragraph: return Child<RXmlpprHandler>(ParaPropsMode::StyleDefinition);
        case TablePart::Run: {
            auto* run = Child<RXmlrPrHandler>();
            run->StandOutsideText();
            return run;
        }
    }
    return nullptr;
}

// Call only after EnterPart has run for the same part, since the child handler it made is looked
// up and used without a test.
BagPtr RXmlTblStylePrHandler::TakePart(TablePart part) {
    BagPtr bag;
    switch (part) {
        case TablePart::Table: return FindChild<RXmlTblprHandler>()->TakeBag();
        case TablePart::Row: return FindChild<RXmltrprHandler>()->TakeBag();
        case TablePart::Paragraph: return FindChild<RXmlpprHandler>()->GetParaProps();
        case TablePart::Cell:
            bag = FindChild<RXmltcprHandler>()->TakeBag();
            // A style's cell format goes to the store without a text flow, even when its w:tcPr
            // states one.
            PropBagRemove(bag, CellProp_TextFlow);
            break;
        case TablePart::Run:
            bag = FindChild<RXmlrPrHandler>()->TakeRecord();
            FindChild<RXmlrPrHandler>()->ClearRecord();
            if (condition_ == TableCondition::WholeTable) RemoveUnstatedRunSize(bag);
            break;
    }
    return bag;
}

std::array<ConditionalFormat, kTableConditionCount> CollectConditionalFormats(const RXmlTableStyle* style) {
    std::array<ConditionalFormat, kTableConditionCount> formats;
    for (size_t i = 0; style && i < formats.size(); ++i) {
        const auto bag = [&](TablePart part) { return style->GetOwnCondProps(static_cast<TableCondition>(i), part); };
        formats[i] = {bag(TablePart::Table), bag(TablePart::Cell), bag(TablePart::Paragraph), bag(TablePart::Run)};
        // The host keeps a style's row properties with those of its table, as a row's bag holds both: a row's
        // alignment, and its table's apart where it has another.
        if (const BagPtr& row = bag(TablePart::Row)) {
            if (!formats[i].table) formats[i].table = PropBagCreate(GetTablePropSchema());
            // Both alignments are read before the merge, which could otherwise give the table the
            // row's. With a centred table and a right-aligned row, TableJc becomes centred and Jc
            // right. With no table alignment, TableJc becomes left.
            const auto table_jc = PropBagFind(formats[i].table, TblProp_Jc);
            const auto row_jc = PropBagFind(row, TblProp_Jc);
            PropBagMergeMissing(row, formats[i].table);
            if (row_jc && table_jc != row_jc) {
                PropBagSet(formats[i].table, TblProp_TableJc, table_jc.value_or(Justification::Left));
                PropBagSet(formats[i].table, TblProp_Jc, *row_jc);
            }
        }
    }
    // The host gets a table bag and a cell bag for the whole table in every case, even for a null
    // style, for which the loop does not run.
    ConditionalFormat& whole_table = formats.front();
    if (!whole_table.table) whole_table.table = PropBagCreate(GetTablePropSchema());
    if (!whole_table.cell) whole_table.cell = PropBagCreate(GetCellPropSchema());
    return formats;
}

}  // namespace wordml
