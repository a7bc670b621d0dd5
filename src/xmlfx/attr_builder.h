// Builders: handlers that collect a small element, with its text and children, into one attribute set.
#pragma once

#include <memory>

#include "wordml/filter.h"
#include "xmlfx/handler.h"

namespace wordml {

class XmlAttrBuilder : public XmlAttrHandler {
public:
    WORDML_EXPORT static std::unique_ptr<XmlAttrBuilder> New(XmlAttrCallback& callback);

    // Empties and lets go of the set that was collected last.
    virtual void Reset() = 0;
};

// The same for the custom XML parsers of other filters, whose handlers take finished children themselves.
class CustomXmlParserHandler : public XmlAttrHandler {
public:
    virtual void AddChildSet(Token token, const XmlRoAttr& child) = 0;
    virtual XmlAttrHandler* CreateChild(Token token, bool flagged) = 0;
    virtual XmlAttrHandler* EnterFlaggedSubElement(Token token) = 0;
    virtual int GetState() const = 0;
    virtual void Reset() = 0;
};

class CustomXmlParserAttrBuilder : public CustomXmlParserHandler {
public:
    WORDML_EXPORT static std::unique_ptr<CustomXmlParserAttrBuilder> New(CustomXmlParserHandler& owner);
};

}  // namespace wordml
