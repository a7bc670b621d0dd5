/*
 * Routes what stands in an aml:content to the handler that reads it. The meaning comes from two
 * sides: the current record of the annotation stack says which kind of change this is, and the
 * setters, called before the element starts, give the enclosing run, the table or row handler and
 * the inline state. Content without a run takes its properties from the content's own w:rPr or
 * else from the enclosing run. Former table, row or cell properties are gathered in a bag and
 * stored in the changed bag at the end.
 */
#include "import/text/annotations/content_handler.h"

#include "import/core/child_lists.h"
#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/math/math_context.h"
#include "import/math/math_handler.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/fields/simple_field_handler.h"
#include "import/text/formatting/para_properties_handler.h"
#include "import/text/paragraphs/para_handler.h"
#include "import/text/paragraphs/run_handler.h"
#include "import/text/paragraphs/smart_tag_handler.h"
#include "import/text/paragraphs/text_handler.h"
#include "import/text/tables/former_props_handler.h"
#include "import/text/tables/table_context.h"
#include "import/text/tables/table_handler.h"
#include "model/span_props.h"

namespace wordml {
namespace {

std::optional<TablePart> ChangedTablePart(AnnotationKind kind) {
    switch (kind) {
        case AnnotationKind::TableFormatting: return TablePart::Table;
        case AnnotationKind::RowFormatting: return TablePart::Row;
        case AnnotationKind::CellFormatting: return TablePart::Cell;
        default: return std::nullopt;
    }
}

}  // namespace

// Permissions are among the children, since the export writes the markers of a tracked run inside its annotation.
RXmlContentHandler::RXmlContentHandler(RXmlImportContext& context)
    : RXmlBlockHandler(context, kStoryChildren), run_properties_(*Child<RXmlrPrHandler>()) {}

BagPtr RXmlContentHandler::TakeRunProps() {
    return run_properties_.TakeRecord();
}

bool RXmlContentHandler::StartElement(Token token, const XmlRoAttr&) {
    // The base class also names this handler for wx:pBdrGroup and w:cfChunk. Such a group inside
    // the content must not clear the run properties or begin the former properties anew.
    if (token != tok::aml::content) return true;
    run_properties_.ClearRecord();
    if (const auto part = ChangedTablePart(context_.GetAnnotationStack().GetCurrent().kind)) {
        Child<RXmlFormerTablePropsHandler>()->Begin(*part);
    }
    return true;
}

XmlAttrHandler* RXmlContentHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::p:
            // Only inline text needs another paragraph handler here; any other w:p goes on to the
            // base class below.
            if (is_inline_) return Child<RXmlInlineParaHandler>();
            break;
        case tok::w::r: return Child<RXmlrHandler>();
        case tok::w::rPr: return &run_properties_;
        case tok::w::pPr: return Child<RXmlpprHandler>();
        case tok::w::hlink:
        case tok::w::fldSimple: return Child<RXmlSimpleFieldHandler>();
        case tok::m::oMath: return Child<RXmlMathHandler>();
        case tok::m::oMathPara: return Child<RXmlMathParaHandler>();
        case tok::m::rPr: return SimpleChild();
        case tok::w::t:  // an insertion within a run, as a deletion's w:delText may stand
        case tok::w::delText:
        case tok::m::t: return GetTextHandler();
        case tok::w::tr:
        case tok::w::tc:
            // With a structure, the rows or cells of an insertion or deletion are read by the
            // handler of the table or row around it.
            if (structure_) return structure_->EnterSubElement(token);
            break;
        case tok::w::tbl:
            if (XmlAttrHandler* nested = EnterTableInCell()) return nested;
            break;
        default: break;
    }
    if (IsSmartTag(token)) return Child<RXmlSmartTagHandler>(*this);
    // The order matters from here on: block elements first, then former table properties, and what
    // nobody has claimed is taken as the content of a run whose w:r is left out.
    if (XmlAttrHandler* block = RXmlBlockHandler::EnterSubElement(token)) return block;
    auto* former = FindChild<RXmlFormerTablePropsHandler>();
    if (XmlAttrHandler* property = former ? former->EnterContentChild(token) : nullptr) return property;
    return Child<RXmlrHandler>()->EnterBareContent(token, GetBareRunProps());
}

void RXmlContentHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token != tok::m::rPr) return RXmlBlockHandler::OnAttributes(token, attributes);
    // Outside a math run there is nothing to write to, and the attributes are dropped.
    if (RXmlMathRunProps* run = context_.GetMathContext().GetCurrentRun()) ReadMathRunProps(*run, attributes);
}

void RXmlContentHandler::EndElement(Token token) {
    auto* former = FindChild<RXmlFormerTablePropsHandler>();
    if (token != tok::aml::content || !former) return;
    // The annotation's own record is still the current one, since it is popped when the annotation
    // ends, after its content. Its bag is the one with the new properties, and the former ones
    // become a bag within it.
    BagPtr* changed = context_.GetAnnotationStack().GetCurrent().bag;
    if (BagPtr before = former->TakeBag(); before && changed) PropBagSetSubBag(*changed, std::move(before));
}

void RXmlContentHandler::BeginInline() {
    Child<RXmlInlineParaHandler>()->Begin();
}

// A table in a change among a cell's paragraphs has the room of that cell, as it has without the change.
XmlAttrHandler* RXmlContentHandler::EnterTableInCell() {
    const RXmlTable* table = context_.GetTableContext().GetCurrentTable();
    // Null sends the w:tbl on to the base class, which gives it the width of the section's text
    // instead of the cell's.
    if (!table || !table->GetNestedRoom() || context_.GetCurrentStory().GetTableDepth() == 0) return nullptr;
    const TableRoom& room = *table->GetNestedRoom();
    auto* nested = Child<RXmlTblHandler>();
    nested->SetAvailableWidth(room.width, room.left_extent, room.right_extent);
    return nested;
}

// The content's own w:rPr, or those of the run in which the annotation stands.
BagPtr RXmlContentHandler::GetBareRunProps() {
    BagPtr props = TakeRunProps();
    return props ? props : enclosing_run_;
}

XmlAttrHandler* RXmlContentHandler::GetTextHandler() {
    BagPtr props = GetBareRunProps();
    // Text with neither source of properties still needs a bag, as the revision marks are written
    // into it.
    if (!props) props = PropBagCreate(GetSpanPropSchema());
    // This must come before the bag is moved into the story, or the text would go without its
    // marks.
    run_properties_.StoreRevisionMarks(props);
    context_.GetCurrentStory().SetRunProps(std::move(props));
    return Child<RXmlTextHandler>();
}

}  // namespace wordml
