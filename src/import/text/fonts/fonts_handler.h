// w:fonts: the fonts that a document uses, and its default font for each script.
#pragma once

#include <map>

#include "import/core/element_handler.h"
#include "model/font.h"

namespace wordml {

class RXmlFontsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    std::map<FontScript, WStr> default_names_;
};

}  // namespace wordml
