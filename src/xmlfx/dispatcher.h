// The stack of element handlers that a pass feeds.
#pragma once

#include <vector>

#include "xmlfx/handler.h"

namespace wordml {

// An element that its parent's handler does not take, or that its own refuses, is skipped with all that it holds. The
// dispatcher owns no handler.
class XmlAttrDispatcher {
public:
    // `element_counter` counts the start tags from 0, the skipped ones too.
    XmlAttrDispatcher(Token root_token, XmlAttrHandler& root, size_t& element_counter)
        : root_token_(root_token), root_(root), empty_set_(GetEmptyAttrSet()), element_counter_(element_counter) {
        element_counter_ = 0;
    }

    // `make_attributes` gives an XmlAttrPtr, and is called only when there is a handler to read it.
    template <class MakeAttributes>
    void StartElement(Token token, const MakeAttributes& make_attributes) {
        ++element_counter_;
        if (open_.empty() && token == root_token_) met_root_ = true;
        XmlAttrHandler* handler = IsSkipping() ? nullptr : EnterSubElement(token);
        const bool reads = handler && handler->ReadsAttributesAndText();
        const XmlAttrPtr attributes = reads ? make_attributes() : nullptr;
        const XmlRoAttr& set = attributes ? *attributes : empty_set_;
        if (handler && handler->StartElement(token, set)) {
            open_.push_back({token, handler, reads, reads && handler->TakesUtf8Text(), KeepsSpace(set)});
        } else {
            ++skipped_depth_;
        }
    }

    void EndElement();
    void Characters(std::string_view utf8);
    void StartPrefixMapping(WStrView prefix, WStrView uri) { root_.StartPrefixMapping(prefix, uri); }

    // Whether the document's root element was the one expected.
    bool HasMetRoot() const { return met_root_; }

private:
    struct OpenElement {
        Token token;
        XmlAttrHandler* handler;
        bool reads_text;
        bool takes_utf8;
        bool keeps_space;  // xml:space="preserve" is in effect
    };

    bool IsSkipping() const { return skipped_depth_ > 0; }
    // Whether an element that has these attributes keeps all of its white space, as its xml:space says or else as its
    // parent's does.
    bool KeepsSpace(const XmlRoAttr& attributes) const {
        return attributes.Count() > 0 ? KeepsStatedSpace(attributes) : KeepsInheritedSpace();
    }
    bool KeepsStatedSpace(const XmlRoAttr& attributes) const;
    bool KeepsInheritedSpace() const { return !open_.empty() && open_.back().keeps_space; }

    XmlAttrHandler* EnterSubElement(Token token);
    void FlushText() {
        if (!pending_text_.empty()) HandOverText();
    }
    void HandOverText();

    Token root_token_;
    XmlAttrHandler& root_;
    const XmlRoAttr& empty_set_;  // found once, since it is the thread's
    size_t& element_counter_;
    std::vector<OpenElement> open_;
    size_t skipped_depth_ = 0;
    bool met_root_ = false;
    WStr pending_text_;
};

}  // namespace wordml
