#include "import/text/document_handler.h"

#include "import/text/fonts/fonts_handler.h"
#include "import/text/lists/lists_handler.h"
#include "import/text/styles/styles_handler.h"

namespace wordml {

XmlAttrHandler* RXmlDocumentHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::fonts: return Child<RXmlFontsHandler>();
        case tok::w::lists: return Child<RXmlListsHandler>();
        case tok::w::styles: return Child<RXmlStylesHandler>();
        default: return nullptr;
    }
}

}  // namespace wordml
