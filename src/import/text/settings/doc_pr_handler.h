// w:docPr: the document's settings. One that the file does not mention keeps the host's value, unless the whole
// document is read.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/settings/presence_switches.h"

namespace wordml {

class RXmlDocPrHandler final : public RXmlElementHandler {
public:
    explicit RXmlDocPrHandler(RXmlImportContext& context);

    // Before a whole document is read: each setting that the file can state takes the value that leaving it out
    // means, so that a document without w:docPr, or a w:docPr without w:compat, switches nothing on. An import into a
    // document that has content leaves the host's settings as they are.
    static void ReadUnstated(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& element) override;
    void EndElement(Token token) override;

private:
    void ReadByRule(Token token, const XmlRoAttr& element);
    void ReadRevisionView(const XmlRoAttr& view);
    void ReadDocVariables(const XmlRoAttr& variables);
    void ReadProofState(const XmlRoAttr& state);
    void ReadWritingStyle(const XmlRoAttr& style);
    void ReadStyleFilter(const XmlRoAttr& filter);
    void ReadZoom(const XmlRoAttr& zoom);
    void ReadBookFoldSheets(const XmlRoAttr& sheets);
    void ReadLineBreakCharacters(const XmlRoAttr& element, TextSetting setting, IntProp language);

    IRSettings* settings_;
    PresenceSwitches switches_;
    RefPtr<WritingStyles> writing_styles_;  // of this w:docPr, which the setting takes at its end
    bool is_strict_ = false;                // this w:docPr asks for the strict line-break rules
};

}  // namespace wordml
