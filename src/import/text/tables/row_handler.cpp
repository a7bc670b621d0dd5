/*
 * Reads a table row with its cells and drives the innermost table through them: the row begins,
 * cells begin and end, the row ends. A cell that closes gets an empty paragraph if it does not end
 * with one of its own, unless it joins the cell before it with nothing written. Text left loose at
 * the row's end is closed in a cell made for it before the row's mark is written. Last, the row's
 * properties are merged with its exceptions, in their present and their former state, and go to
 * the table.
 */
#include "import/text/tables/row_handler.h"

#include "import/core/import_context.h"
#include "import/core/permission_ranges.h"
#include "import/core/story_slot.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/paragraphs/para_handler.h"
#include "import/text/tables/table.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_handler.h"
#include "import/text/tables/table_props_handlers.h"
#include "import/text/tables/table_styles.h"
#include "import/text/tables/wrapper_handler.h"
#include "model/para_props.h"

namespace wordml {
namespace {

using namespace tok;

constexpr Token kRowChildren[] = {w::p, aml::annotation, w::permStart, w::permEnd};
constexpr Token kCellChildren[] = {w::p, aml::annotation, w::permStart, w::permEnd, wx::pBdrGroup, w::cfChunk};

// Needs an open table, since the pointer is used without a test.
RXmlTable& GetTable(RXmlImportContext& context) {
    return *context.GetTableContext().GetCurrentTable();
}

// What the story's last character ends, if it is the mark of a paragraph in the innermost table.
std::optional<TableMark> GetLastMark(const RXmlStorySlot& story) {
    // A mark at another depth, such as the last one of a nested table, gives no value, and so it
    // equals neither TableMark::None nor TableMark::CellEnd.
    const BagPtr& paragraph = story.GetParaProps();
    if (!story.EndsWith(ch::kParagraphMark)) return std::nullopt;
    if (PropBagGetValue(paragraph, ParaProp_TableNesting).depth != story.GetTableDepth()) return std::nullopt;
    return PropBagGetValue(paragraph, ParaProp_TableMark);
}

// w:tc.
class RXmlTcHandler final : public RXmlBlockHandler {
public:
    explicit RXmlTcHandler(RXmlImportContext& context)
        : RXmlBlockHandler(context, kCellChildren), properties_(*Child<RXmltcprHandler>()) {}

    bool StartElement(Token token, const XmlRoAttr&) override {
        if (token == w::tc) BeginCell(context_.GetCurrentCp());
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == w::tcPr) return &properties_;
        if (token == w::tbl) return EnterNestedTable();
        // An annotation among the cell's paragraphs changes them, as in the body: the cell's own changes stand in
        // its w:tcPr. A table in the change has the room that it would have here.
        if (token == aml::annotation) GetTable(context_).SetNestedRoom(RoomForNestedTable());
        XmlAttrHandler* block = RXmlBlockHandler::EnterSubElement(token);
        return block ? block : Child<RXmlDefaultHandler>(*this);
    }

    void EndElement(Token token) override {
        if (token == w::tc) EndCell();
    }

    // Also called by the row handler for loose text, with the start of the row as the start of the
    // cell. The table has to count the cell first, because GetCellIndex reads that count.
    void BeginCell(Cp start) {
        RXmlTable& table = GetTable(context_);
        table.BeginCell();
        start_ = start;
        context_.GetPermRanges().SetCellStart(table.GetCellIndex(), start);
    }

    void EndCell() {
        // A joining cell without text needs no paragraph: the last mark of the cell before it was
        // set back to TableMark::None and becomes the end of the joined cell again in
        // RXmlTable::EndCell.
        const bool joins_unwritten = GetTable(context_).IsJoiningCell() && context_.GetCurrentCp() == start_;
        if (!EndsWithOwnParagraph() && !joins_unwritten) Child<RXmlParaHandler>()->WriteEmptyParagraph();
        BagPtr props = properties_.TakeBag();
        context_.GetTableStyles().GetStyleProps(TablePart::Cell, props);
        context_.GetTableStyles().LeaveLevelsFrom(TablePart::Cell);

        RXmlTable& table = GetTable(context_);
        table.EndCell(std::move(props));
        context_.GetPermRanges().ResolveColumnPermRanges(table.GetCellIndex(), context_.GetCurrentCp());
    }

private:
    bool EndsWithOwnParagraph() const {
        // Without the test of the position, a paragraph that stands in the row just before an
        // empty cell would pass for the cell's own.
        return context_.GetCurrentCp() > start_ && GetLastMark(context_.GetCurrentStory()) == TableMark::None;
    }

    // The cell's own margins count only when it has both.
    TableRoom RoomForNestedTable() const {
        // The bag holds what w:tcPr has given so far. A cell with a left margin of 200 and no
        // right one takes both from the table. A width of 0, for a table without layout, makes the
        // nested table fall back on its default width.
        const RXmlTable& table = GetTable(context_);
        auto left = PropBagFind(properties_.GetBag(), CellProp_MarginLeft);
        auto right = PropBagFind(properties_.GetBag(), CellProp_MarginRight);
        if (!left || !right) {
            left = PropBagGetValue(table.GetTableProps(), TblProp_CellMarginLeft);
            right = PropBagGetValue(table.GetTableProps(), TblProp_CellMarginRight);
        }
        return {table.GetCellGridWidth(), *left, *right};
    }

    XmlAttrHandler* EnterNestedTable() {
        const TableRoom room = RoomForNestedTable();
        auto* nested = Child<RXmlTblHandler>();
        nested->SetAvailableWidth(room.width, room.left_extent, room.right_extent);
        return nested;
    }

    RXmltcprHandler& properties_;
    Cp start_ = 0;
};

}  // namespace

RXmlTrHandler::RXmlTrHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kRowChildren) {}

bool RXmlTrHandler::StartElement(Token, const XmlRoAttr&) {
    // BeginRow comes before any cell, as it clears the table's cells and picks the boundaries of
    // this row.
    GetTable(context_).BeginRow();
    start_ = context_.GetCurrentCp();
    cell_count_ = 0;
    return true;
}

XmlAttrHandler* RXmlTrHandler::EnterSubElement(Token token) {
    switch (token) {
        // Both elements use the same class of handler but are kept apart by token, so that
        // TakeRowProps can fetch each one's bag by itself.
        case w::tblPrEx:
        case w::trPr: return ChildFor<RXmltrprHandler>(token);
        case w::tc: ++cell_count_; return Child<RXmlTcHandler>();
        case aml::annotation: {
            context_.GetAnnotationStack().SetKind(AnnotationKind::RowFormatting);
            auto* change = Child<RXmlRevisionsHandler>();
            change->SetStructure(this);
            return change;
        }
        default: break;
    }
    XmlAttrHandler* block = RXmlBlockHandler::EnterSubElement(token);
    return block ? block : Child<RXmlDefaultHandler>(*this);
}

void RXmlTrHandler::EndElement(Token) {
    // This has to come before the row's mark. Both calls must reach the same cell handler, since
    // EndCell compares with the start that BeginCell stored. Loose text without a paragraph mark
    // gets one there.
    if (HasTextOutsideCells()) {
        Child<RXmlTcHandler>()->BeginCell(start_);
        Child<RXmlTcHandler>()->EndCell();
        ++cell_count_;
    }
    RXmlPermRanges& permissions = context_.GetPermRanges();
    // The row's mark counts as one more cell: after three cells it is the fourth. Its range opens
    // before EndRow writes the mark and is resolved after it.
    permissions.SetCellStart(cell_count_ + 1, context_.GetCurrentCp());
    GetTable(context_).EndRow(TakeRowProps());
    permissions.ResolveColumnPermRanges(cell_count_ + 1, context_.GetCurrentCp());
}

// Text that stands before a cell joins it. What is left at the row's end needs a cell of its own.
bool RXmlTrHandler::HasTextOutsideCells() const {
    const RXmlStorySlot& story = context_.GetCurrentStory();
    // Something was written in this row, so it is complete only if the last mark ends a cell at
    // this depth.
    if (story.GetCp() > start_) return GetLastMark(story) != TableMark::CellEnd;
    // Nothing was written in this row. If the character before it ends no paragraph, that text is
    // still open and needs a cell to end it. The start of a story counts as a paragraph's end.
    const char16_t last = story.GetLastChar().value_or(ch::kParagraphMark);
    return last != ch::kParagraphMark && last != ch::kSectionBreak;
}

// The row's properties and its exceptions may each be changed. Where one is and the other is not, the row was
// before the change as the changed one was and as the other is.
BagPtr RXmlTrHandler::TakeRowProps() {
    BagPtr props = ChildFor<RXmltrprHandler>(w::trPr)->TakeBag();
    const BagPtr exceptions = ChildFor<RXmltrprHandler>(w::tblPrEx)->TakeBag();
    const BagPtr former_exceptions = PropBagGetSubBag(exceptions);
    BagPtr former = PropBagGetSubBag(props);
    if (former || former_exceptions) {
        // If only the exceptions changed, the former row is the present w:trPr with the former
        // exceptions. If only w:trPr changed, it is the former w:trPr with the present exceptions.
        // This is done before the present exceptions are merged into the row below. The revision
        // mark goes, as a copy of the present properties may carry it.
        if (!former) former = props;
        PropBagMergeMissing(former_exceptions ? former_exceptions : exceptions, former);
        PropBagRemove(former, ParaProp_Revision);
    }
    PropBagMergeMissing(exceptions, props);
    if (former) PropBagSetSubBag(props, std::move(former));
    // The style is asked for the present properties only, after the former ones are set apart.
    context_.GetTableStyles().GetStyleProps(TablePart::Row, props);
    context_.GetTableStyles().LeaveLevelsFrom(TablePart::Row);
    return props;
}

}  // namespace wordml
