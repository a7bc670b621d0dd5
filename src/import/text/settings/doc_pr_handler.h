// w:docPr: the document's settings. One that the file does not mention keeps the host's value.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/settings/presence_switches.h"

namespace wordml {

class RXmlDocPrHandler final : public RXmlElementHandler {
public:
    explicit RXmlDocPrHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& element) override;
    void EndElement(Token token) override;

private:
    void ReadByRule(Token token, const XmlRoAttr& element);
    void ReadZoom(const XmlRoAttr& zoom);
    void ReadBookFoldSheets(const XmlRoAttr& sheets);
    void ReadLineBreakCharacters(const XmlRoAttr& element, TextSetting setting);
    void ReadEndnotePr(const XmlRoAttr& endnote_pr);
    void ReadSeparatorNote(const XmlRoAttr* note);

    IRSettings* settings_;
    PresenceSwitches switches_;
};

}  // namespace wordml
