// o:DocumentProperties and o:CustomDocumentProperties.
#pragma once

#include "import/core/element_handler.h"
#include "model/doc_properties.h"

namespace wordml {

// Holds the values between OnAttributes, which adds them, and EndElement, which hands them over
// and empties the map.
class RXmlDocPropsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& element) override;
    void EndElement(Token token) override;

private:
    BuiltinProperties properties_;
};

// Keeps no state of its own: OnAttributes stores each property at once, so there is nothing left
// to do at the end.
class RXmlCustomDocPropsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token) override { return SimpleChild(); }
    void OnAttributes(Token token, const XmlRoAttr& element) override;
};

}  // namespace wordml
