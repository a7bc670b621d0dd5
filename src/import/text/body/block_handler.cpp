/*
 * Gives the elements shared by all block containers their handlers, within the limits of the list
 * that the derived class passed in. Elements that consist of attributes alone get a simple child,
 * and their effect takes place in OnAttributes.
 */
#include "import/text/body/block_handler.h"

#include "import/core/custom_xml_handler.h"
#include "import/core/import_context.h"
#include "import/core/permission_ranges.h"
#include "import/core/section_tree.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/body/sect_pr_handler.h"
#include "import/text/body/section_handlers.h"
#include "import/text/paragraphs/para_handler.h"
#include "import/text/paragraphs/text_handler.h"
#include "import/text/tables/table_handler.h"

namespace wordml {

XmlAttrHandler* RXmlBlockHandler::EnterSubElement(Token token) {
    // Foreign elements are tested before the list, so they are accepted in every container. The
    // handler gets this one along, as the container in which they stand.
    if (token == kForeignToken) return Child<RXmlCustomXmlHandler>(*this);
    // Null here is not final: a derived class may try other handlers for the token, as the content
    // handler does.
    if (!IsListed(children_, token)) return nullptr;
    switch (token) {
        case tok::w::p: return Child<RXmlParaHandler>();
        case tok::w::tbl: {
            auto* table = Child<RXmlTblHandler>();
            // The width is looked up by the element's ordinal, as sections can differ in their
            // text width.
            table->SetAvailableWidth(context_.GetSections().CurrentWidth(context_.GetElementOrdinal()));
            return table;
        }
        case tok::w::sectPr: return Child<RXmlSectPrHandler>();
        case tok::wx::sub_section: return Child<RXmlSubSectHandler>();
        case tok::wx::pBdrGroup:
        case tok::w::cfChunk: return this;
        case tok::aml::annotation: return Child<RXmlRevisionsHandler>();
        case tok::w::permStart:
        case tok::w::permEnd:
        case tok::w::br: return SimpleChild();
        default: return nullptr;
    }
}

void RXmlBlockHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    switch (token) {
        case tok::w::permStart: context_.GetPermRanges().BeginPermRange(attributes); break;
        case tok::w::permEnd: context_.GetPermRanges().EndPermRange(attributes); break;
        case tok::w::br: ImportBareBreak(context_, attributes); break;
        default: break;
    }
}

}  // namespace wordml
