// w:lvl: one level of a list definition, or a list's override of it.
#pragma once

#include "import/text/formatting/para_properties_handler.h"
#include "import/text/lists/list_store.h"

namespace wordml {

class RXmlLvlHandler final : public RXmlElementHandler {
public:
    explicit RXmlLvlHandler(RXmlImportContext& context);

    // Where the next level goes, and what its record begins with. Without a receiver it is read and dropped.
    void SetTarget(IRList* receiver, LevelStyles& styles, ListLevel record = {});

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    void ReadValue(Token element, const XmlAttrValue& value);
    void ReadLegacy(const XmlRoAttr& element);

    RXmlpprHandler paragraph_;
    RXmlrPrHandler run_;
    IRList* receiver_ = nullptr;
    LevelStyles* styles_ = nullptr;
    std::optional<int32_t> level_;  // nothing for one beyond the nine
    ListLevel record_;
};

}  // namespace wordml
