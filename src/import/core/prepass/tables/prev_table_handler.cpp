/*
 * Turns the tags and properties of tables into calls on the innermost RXmlPrevTable and on the
 * stack of table styles. A w:tbl opens a table and a style level, w:tr and w:tc start rows and
 * cells, and their end tags hand over the properties, completed from the style. A w:tbl inside a
 * cell goes through the same handlers and becomes the current table until it ends.
 */
#include "import/core/prepass/tables/prev_table_handler.h"

#include "import/core/custom_xml_handler.h"
#include "import/core/import_context.h"
#include "import/core/prepass/prev_content_handlers.h"
#include "import/core/prepass/tables/prev_pass_state.h"
#include "import/core/prepass/tables/prev_props_handlers.h"
#include "import/core/prepass/tables/prev_table_context.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/tables/wrapper_handler.h"
#include "model/table_props.h"

namespace wordml {
namespace {

using namespace tok;

// Needs an open table, since the pointer is null without one. A nested table that begins or ends
// can move the others in memory, so callers fetch the reference anew for each use and do not keep
// it.
RXmlPrevTable& GetTable(RXmlImportContext& context) {
    return *context.GetPrevTableContext().GetCurrentTable();
}

// Ends the row's or cell's level of the table style.
BagPtr WithStyleProps(RXmlImportContext& context, TablePart part, BagPtr props) {
    RXmlTableStyles& styles = context.GetPrevPassState().GetTableStyles();
    // The style is asked while the level is still open, so this must come before LeaveLevelsFrom.
    styles.GetStyleProps(part, props);
    styles.LeaveLevelsFrom(part);
    return props;
}

// aml:annotation among a table's rows or a row's cells. The rows and cells that an insertion or deletion holds, and
// the paragraphs of any but a comment, are the holder's, as the second pass reads them; the rest is followed as in
// any change.
class RXmlPrevStructureChangeHandler final : public RXmlElementHandler {
public:
    // The holder is the table or row handler that met the change. It is kept by reference and must
    // outlive this handler.
    RXmlPrevStructureChangeHandler(RXmlImportContext& context, XmlAttrHandler& holder)
        : RXmlElementHandler(context), holder_(holder) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        // This handler takes both the aml:annotation and the aml:content inside it. The type is
        // read at the outer tag and is still needed when the content's children arrive.
        in_content_ = token == aml::content;
        if (token == aml::annotation) type_ = ReadAnnotationType(attributes);
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (!in_content_) return token == aml::content ? this : nullptr;
        const bool changes_structure = type_ == AnnotationKind::Insertion || type_ == AnnotationKind::Deletion;
        const bool is_holders =
            token == w::p ? type_ != AnnotationKind::Comment : changes_structure && (token == w::tr || token == w::tc);
        // Going through the holder keeps its own state right: in a row, an inserted w:tc clears
        // has_text_after_cells_ and an inserted w:p sets it.
        if (is_holders) return holder_.EnterSubElement(token);
        // The annotation and content tags were consumed here, so the revisions handler is first
        // led into aml:content, as if it had met that tag itself.
        return Child<RXmlPrevRevisionsHandler>()->EnterSubElement(aml::content)->EnterSubElement(token);
    }

    void EndElement(Token token) override {
        if (token == aml::content) in_content_ = false;
    }

private:
    XmlAttrHandler& holder_;
    bool in_content_ = false;
    AnnotationKind type_ = AnnotationKind::None;
};

// w:tc.
class RXmlPrevTcHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token token, const XmlRoAttr&) override {
        // w:cfChunk and wx:pBdrGroup come back to this handler too, and must not start another
        // cell.
        if (token == w::tc) GetTable(context_).CellStart();
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        switch (token) {
            case w::tcPr: return Child<RXmlPrevtcprHandler>();
            case w::p: return Child<RXmlPrevParaHandler>();
            case w::tbl: return Child<RXmlPrevTblHandler>();
            case aml::annotation: return Child<RXmlPrevRevisionsHandler>();
            case wx::pBdrGroup:
            case w::cfChunk: return this;
            case kForeignToken: return Child<RXmlCustomXmlHandler>(*this);
            default: return Child<RXmlDefaultHandler>(*this);
        }
    }

    bool ReadsAttributesAndText() const override { return false; }

    void EndElement(Token token) override {
        if (token != w::tc) return;
        // Done at the end tag, when the cell's w:tcPr has been read.
        GetTable(context_).CellWidth(
            WithStyleProps(context_, TablePart::Cell, Child<RXmlPrevtcprHandler>()->TakeBag()));
    }
};

// w:tr.
class RXmlPrevTrHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    bool StartElement(Token, const XmlRoAttr&) override {
        GetTable(context_).RowStart();
        has_text_after_cells_ = false;
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        switch (token) {
            case w::tblPrEx:
            case w::trPr: return Properties(token);
            // Whichever of w:tc and w:p comes last decides: a cell, a paragraph and another cell
            // leave the flag false, while a cell and then a paragraph leave it true.
            case w::tc: has_text_after_cells_ = false; return Child<RXmlPrevTcHandler>();
            case w::p: has_text_after_cells_ = true; return Child<RXmlPrevParaHandler>();
            case aml::annotation: return Child<RXmlPrevStructureChangeHandler>(*this);
            case kForeignToken: return Child<RXmlCustomXmlHandler>(*this);
            default: return Child<RXmlDefaultHandler>(*this);
        }
    }

    bool ReadsAttributesAndText() const override { return false; }

    // The second pass gives paragraphs that stand behind the row's last cell a cell of their own, with no width.
    void EndElement(Token) override {
        if (has_text_after_cells_) {
            GetTable(context_).CellStart();
            GetTable(context_).CellWidth(PropBagCreate(GetCellPropSchema()));
        }
        BagPtr props = Properties(w::trPr)->TakeBag();
        // What w:trPr states wins; w:tblPrEx only fills in what is missing there.
        PropBagMergeMissing(Properties(w::tblPrEx)->TakeBag(), props);
        GetTable(context_).RowEnd(WithStyleProps(context_, TablePart::Row, std::move(props)));
    }

private:
    // Keyed by the element, so that w:trPr and w:tblPrEx each have a handler and a bag of their
    // own until the row ends.
    RXmlPrevtrprHandler* Properties(Token element) { return ChildFor<RXmlPrevtrprHandler>(element, element); }

    bool has_text_after_cells_ = false;
};

}  // namespace

bool RXmlPrevTblHandler::StartElement(Token, const XmlRoAttr&) {
    // The second pass asks for the records by this ordinal, so it has to be taken at the start
    // tag.
    context_.GetPrevTableContext().BeginTable(context_.GetElementOrdinal());
    context_.GetPrevPassState().GetTableStyles().PushTableStyle();
    return true;
}

XmlAttrHandler* RXmlPrevTblHandler::EnterSubElement(Token token) {
    switch (token) {
        case w::tblPr: return Child<RXmlPrevTblprHandler>();
        case w::tr: return Child<RXmlPrevTrHandler>();
        case w::p: return Child<RXmlPrevParaHandler>();
        case aml::annotation: return Child<RXmlPrevStructureChangeHandler>(*this);
        case kForeignToken: return Child<RXmlCustomXmlHandler>(*this);
        default: return nullptr;
    }
}

void RXmlPrevTblHandler::EndElement(Token) {
    context_.GetPrevPassState().GetTableStyles().PopTableStyle();
    // Only from here on can the table's records be taken, and the table around it, if there is
    // one, is current again.
    context_.GetPrevTableContext().EndTable();
}

}  // namespace wordml
