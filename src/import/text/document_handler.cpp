#include "import/text/document_handler.h"

#include "import/text/fonts/fonts_handler.h"

namespace wordml {

XmlAttrHandler* RXmlDocumentHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::w::fonts: return Child<RXmlFontsHandler>();
        default: return nullptr;
    }
}

}  // namespace wordml
