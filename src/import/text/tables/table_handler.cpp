/*
 * Carries one w:tbl from its start tag to its end tag. The start opens a table in the table
 * context, the children fill that current table with properties, grid columns and rows, and the
 * end closes it again. The properties of the finished table stay in the handler, so that a table
 * following it directly can be compared with it.
 */
#include "import/text/tables/table_handler.h"

#include "import/core/import_context.h"
#include "import/core/permission_ranges.h"
#include "import/core/story_slot.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/paragraphs/para_handler.h"
#include "import/text/tables/row_handler.h"
#include "import/text/tables/table.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_props_handlers.h"

namespace wordml {
namespace {

constexpr Token kTableChildren[] = {tok::aml::annotation, tok::w::permStart, tok::w::permEnd};

void ReadGrid(const XmlRoAttr& grid, RXmlTable& table) {
    for (const XmlAttrPtr& column : grid) {
        // A w:gridCol without a readable w:w adds no column, so the columns after it move up by
        // one.
        const auto width = column->GetToken() == tok::w::gridCol ? column->FindInt(tok::w::w) : std::nullopt;
        if (width) table.AddGridColumn(*width);
    }
}

}  // namespace

RXmlTblHandler::RXmlTblHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kTableChildren) {}

bool RXmlTblHandler::StartElement(Token, const XmlRoAttr&) {
    context_.GetTableContext().BeginTable(room_);
    const RXmlStorySlot& story = context_.GetCurrentStory();
    // BeginTable has already pushed this table's level, so the depth is the one inside it.
    // Directly after another outermost table both numbers are 1; a paragraph between the two would
    // have left a nesting of 0.
    const bool follows_table = story.GetPrevParaNesting() == story.GetTableDepth();
    Child<RXmlTblprHandler>()->SetPreviousTable(follows_table ? last_table_props_ : nullptr);
    return true;
}

XmlAttrHandler* RXmlTblHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::tblPr: return Child<RXmlTblprHandler>();
        case tok::w::tblGrid: return SimpleChild();
        case tok::w::tr: return Child<RXmlTrHandler>();
        case tok::w::p: return Child<RXmlTableNestParaHandler>();
        case tok::aml::annotation: {
            context_.GetAnnotationStack().SetKind(AnnotationKind::TableFormatting);
            auto* change = Child<RXmlRevisionsHandler>();
            change->SetStructure(this);
            return change;
        }
        default: break;
    }
    return RXmlBlockHandler::EnterSubElement(token);
}

void RXmlTblHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::tblGrid) {
        // The grid has no handler of its own: its columns arrive as nested attributes. The current
        // table exists here, as StartElement opened it.
        ReadGrid(attributes, *context_.GetTableContext().GetCurrentTable());
    } else {
        RXmlBlockHandler::OnAttributes(token, attributes);
    }
}

void RXmlTblHandler::EndElement(Token) {
    // Must come before EndTable, which destroys the table that the properties are asked of.
    last_table_props_ = context_.GetTableContext().GetCurrentTable()->GetTableProps();
    context_.GetPermRanges().EndTable();
    context_.GetTableContext().EndTable();
}

}  // namespace wordml
