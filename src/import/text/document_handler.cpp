#include "import/text/document_handler.h"

#include "import/core/import_context.h"
#include "import/core/section_tree.h"
#include "import/drawing/drawing_context.h"
#include "import/drawing/handlers/background_handler.h"
#include "import/drawing/handlers/shape_defaults_handler.h"
#include "import/text/body/section_handlers.h"
#include "import/text/fonts/fonts_handler.h"
#include "import/text/lists/lists_handler.h"
#include "import/text/paragraphs/text_handler.h"
#include "import/text/settings/doc_pr_handler.h"
#include "import/text/settings/doc_props_handler.h"
#include "import/text/styles/styles_handler.h"

namespace wordml {

bool RXmlDocumentHandler::StartElement(Token, const XmlRoAttr&) {
    RXmlDocPrHandler::ReadUnstated(context_);
    if (const auto width = context_.GetTargetTextWidth()) context_.GetSections().SetLastRecordedWidth(*width);
    return true;
}

XmlAttrHandler* RXmlDocumentHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::o::DocumentProperties: return Child<RXmlDocPropsHandler>();
        case tok::o::CustomDocumentProperties: return Child<RXmlCustomDocPropsHandler>();
        case tok::w::docPr: return Child<RXmlDocPrHandler>();
        case tok::w::fonts: return Child<RXmlFontsHandler>();
        case tok::w::lists: return Child<RXmlListsHandler>();
        case tok::w::styles: return Child<RXmlStylesHandler>();
        case tok::w::body: return Child<RXmlBodyHandler>();
        case tok::w::bgPict: return Child<RXmlBkpictHandler>();
        case tok::w::shapeDefaults: return Child<RXmlWShapeDefaultsHandler>();
        case tok::w::docOleData:
        case tok::w::br: return SimpleChild();
        default: return nullptr;
    }
}

void RXmlDocumentHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::w::br) ImportBreak(context_, attributes);
    if (token == tok::w::docOleData) context_.GetDrawing().SetDocOleData(attributes);
}

}  // namespace wordml
