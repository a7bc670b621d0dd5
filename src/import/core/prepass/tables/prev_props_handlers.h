// The first pass through w:tblPr, w:tblPrEx, w:trPr and w:tcPr, of a table or of a table style. It reads only what
// bears on the widths of the columns.
#pragma once

#include "import/text/tables/table_props_handlers.h"

namespace wordml {

class RXmlPrevTblprHandler final : public RXmlTablePropsHandler {
public:
    explicit RXmlPrevTblprHandler(RXmlImportContext& context);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;
};

// Serves w:tblPrEx too.
class RXmlPrevtrprHandler final : public RXmlTablePropsHandler {
public:
    RXmlPrevtrprHandler(RXmlImportContext& context, Token element);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    const Token element_;
};

class RXmlPrevtcprHandler final : public RXmlTablePropsHandler {
public:
    explicit RXmlPrevtcprHandler(RXmlImportContext& context);

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
};

}  // namespace wordml
