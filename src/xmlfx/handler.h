// Element handlers. The import builds no tree: each element is read by a handler that its parent's handler names.
#pragma once

#include "xmlfx/attr_set.h"

namespace wordml {

// One handler serves every element of its kind under one parent, so StartElement must clear what the last one left. A
// handler that names itself for a child gets that child's start and end too.
class XmlAttrHandler {
public:
    XmlAttrHandler(const XmlAttrHandler&) = delete;
    XmlAttrHandler& operator=(const XmlAttrHandler&) = delete;
    virtual ~XmlAttrHandler() = default;

    // False skips the element with all that it holds, and its end.
    virtual bool StartElement(Token token, const XmlRoAttr& attributes) = 0;

    // All the text between two tags.
    virtual void Characters(WStrView text) = 0;

    virtual void EndElement(Token token) = 0;

    // The handler of a child, which stays the parent's; null skips the child.
    virtual XmlAttrHandler* EnterSubElement(Token token) = 0;

    // Every namespace declaration of the document goes to the root's handler, and to no other.
    virtual void StartPrefixMapping(WStrView prefix, WStrView uri) = 0;

    // False for a handler that looks only at the tokens of its elements: it is given an empty set and no text, which
    // spares making them. Its children are offered to it as to any other.
    virtual bool ReadsAttributesAndText() const { return true; }

    // True for a handler that takes its text in the pieces of UTF-8 that the parser gives, at Utf8Characters and never
    // at Characters: text that need be neither widened nor held whole, such as base64.
    virtual bool TakesUtf8Text() const { return false; }
    virtual void Utf8Characters(std::string_view) {}

protected:
    XmlAttrHandler() = default;
};

class XmlAttrDefaultHandler : public XmlAttrHandler {
public:
    bool StartElement(Token, const XmlRoAttr&) override { return true; }
    void Characters(WStrView) override {}
    void EndElement(Token) override {}
    void StartPrefixMapping(WStrView, WStrView) override {}
};

// Receives a simple child, collected whole by an XmlAttrBuilder, when the child ends.
class XmlAttrCallback {
public:
    virtual ~XmlAttrCallback() = default;
    virtual void OnAttributes(Token token, const XmlRoAttr& attributes) = 0;
};

}  // namespace wordml
