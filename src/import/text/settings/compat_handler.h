// w:compat: the compatibility options.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/settings/presence_switches.h"

namespace wordml {

class RXmlCompatHandler final : public RXmlElementHandler {
public:
    RXmlCompatHandler(RXmlImportContext& context, IRSettings& settings);

    XmlAttrHandler* EnterSubElement(Token) override { return SimpleChild(); }
    void OnAttributes(Token token, const XmlRoAttr& element) override;
    void EndElement(Token token) override;

private:
    IRSettings& settings_;
    PresenceSwitches options_;
};

// What a w:compat without children says: every option is off. A whole document without w:compat says the same.
void ReadEmptyCompat(IRSettings& settings);

}  // namespace wordml
