/*
 * Gathers the table, row and cell properties that bear on column widths. Formatting goes into each
 * handler's property bag, while spans, merges and skipped columns go straight to the current
 * RXmlPrevTable. The same handlers read table styles, where no table is current and the bag is the
 * whole result. In a table, w:tblStyle and w:cnfStyle also move the shared RXmlTableStyles to the
 * style and conditions in force.
 */
#include "import/core/prepass/tables/prev_props_handlers.h"

#include "import/core/import_context.h"
#include "import/core/prepass/prev_content_handlers.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/core/prepass/tables/prev_table_context.h"
#include "import/text/tables/table_prop_readers.h"

namespace wordml {
namespace {

using namespace tok;

constexpr Token kTableProps[] = {w::tblStyle, w::tblInd, w::tblBorders, w::tblCellMar, w::tblCellSpacing};
constexpr Token kRowProps[] = {w::cnfStyle, w::tblCellSpacing};
constexpr Token kRowPlaceProps[] = {w::gridBefore, w::gridAfter, w::wBefore};
constexpr Token kCellProps[] = {w::cnfStyle, w::tcW, w::gridSpan, w::hmerge, w::vmerge};
// Only the first cell's borders and margins count towards the insets of a table, so later cells
// skip these.
constexpr Token kFirstCellProps[] = {w::tcBorders, w::tcMar};

// Null in a style.
RXmlPrevTable* GetTable(RXmlImportContext& context) {
    return context.GetPrevTableContext().GetCurrentTable();
}

RXmlTableStyles& GetStyles(RXmlImportContext& context) {
    return context.GetPrevPassState().GetTableStyles();
}

// A negative count is none.
uint32_t ParseColumnCount(const XmlRoAttr& element) {
    // The clamp must come before the conversion to unsigned, which would turn -1 into 4294967295
    // columns.
    return std::max(ParseInt32(element.FindText(w::val).value_or(u"")), 0);
}

}  // namespace

RXmlPrevTblprHandler::RXmlPrevTblprHandler(RXmlImportContext& context)
    : RXmlTablePropsHandler(context, GetTablePropSchema()) {}

XmlAttrHandler* RXmlPrevTblprHandler::EnterSubElement(Token token) {
    // A change holds former properties. The revisions handler only searches it for tables and
    // shapes, so they never reach the bag.
    if (token == aml::annotation) return Child<RXmlPrevRevisionsHandler>();
    return IsListed(kTableProps, token) ? SimpleChild() : nullptr;
}

void RXmlPrevTblprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    const auto id = token == w::tblStyle ? attributes.FindText(w::val) : std::nullopt;
    // Looks the name up without adding it, so a style that the pass has not met leaves the bag as
    // it is.
    if (const auto style = id ? context_.GetPrevPassState().FindStyleName(*id) : std::nullopt) {
        GetStyles(context_).SetCurrentStyle(*style);
        // The style's properties enter the bag at once, and the table's own elements that follow
        // are read into the same bag after them.
        GetStyles(context_).GetStyleProps(TablePart::Table, bag_);
    }
    ReadTableProp(token, attributes, bag_);
}

void RXmlPrevTblprHandler::EndElement(Token) {
    RXmlPrevTable* table = GetTable(context_);
    // A style's bag stays here until its owner calls TakeBag, and gets no default margins, which
    // would pass for the style's own.
    if (!table) return;
    SetDefaultCellMargins(bag_);
    table->SetTableTblPrBag(TakeBag());
}

RXmlPrevtrprHandler::RXmlPrevtrprHandler(RXmlImportContext& context, Token element)
    : RXmlTablePropsHandler(context, GetTablePropSchema()), element_(element) {}

XmlAttrHandler* RXmlPrevtrprHandler::EnterSubElement(Token token) {
    if (token == aml::annotation) return Child<RXmlPrevRevisionsHandler>();
    // OnAttributes uses the table without a test for these three elements, and relies on this
    // condition to admit them only where there is one. w:tblPrEx never takes them.
    const bool places_row = element_ == w::trPr && IsListed(kRowPlaceProps, token) && GetTable(context_);
    return places_row || IsListed(kRowProps, token) ? SimpleChild() : nullptr;
}

void RXmlPrevtrprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    switch (token) {
        case w::cnfStyle: GetStyles(context_).EnterLevel(TablePart::Row, ParseConditions(attributes)); break;
        case w::gridBefore: GetTable(context_)->SetGridBefore(ParseColumnCount(attributes)); break;
        case w::gridAfter: GetTable(context_)->SetGridAfter(ParseColumnCount(attributes)); break;
        case w::wBefore: GetTable(context_)->SetWidthBefore(ParseWidthAttrs(attributes).value); break;
        default: ReadTableProp(token, attributes, bag_);
    }
}

RXmlPrevtcprHandler::RXmlPrevtcprHandler(RXmlImportContext& context)
    : RXmlTablePropsHandler(context, GetCellPropSchema()) {}

XmlAttrHandler* RXmlPrevtcprHandler::EnterSubElement(Token token) {
    if (token == aml::annotation) return Child<RXmlPrevRevisionsHandler>();
    if (IsListed(kCellProps, token)) return SimpleChild();
    const RXmlPrevTable* table = GetTable(context_);
    // A style has no first cell, so there these are always read.
    return (!table || table->IsInFirstCell()) && IsListed(kFirstCellProps, token) ? SimpleChild() : nullptr;
}

void RXmlPrevtcprHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    RXmlPrevTable* table = GetTable(context_);
    if (token == w::tcW) {
        const TableWidth width = ParseWidthAttrs(attributes);
        SetCellWidth(width, bag_);
        // Each cell overwrites the type, so the last w:tcW of the row decides.
        if (table) table->SetCellWidthType(width.type);
        return;
    }
    // Must come before the switch, where w:vmerge looks up the value that this call has put into
    // the bag.
    ReadCellProp(token, attributes, bag_);
    // Merges, spans and conditions belong to cells that exist, so a style is done here.
    if (!table) return;
    switch (token) {
        case w::cnfStyle: GetStyles(context_).EnterLevel(TablePart::Cell, ParseConditions(attributes)); break;
        case w::gridSpan: table->SetGridSpan(ParseColumnCount(attributes)); break;
        case w::hmerge:
            // A cell that continues a merge adds to the one before it.
            if (IsMergedWithBefore(attributes)) table->JoinPreviousCell();
            break;
        case w::vmerge: table->SetMergedWithAbove(PropBagFind(bag_, CellProp_VMerge) == VMerge::Continue); break;
        default: break;
    }
}

}  // namespace wordml
