#include "xmlfx/dispatcher.h"

namespace wordml {
namespace {

constexpr bool IsXmlSpace(char16_t character) {
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}

// White space at either end that holds a line end lays the markup out, as where a producer indents the text of an
// element on lines of its own: it is not text where the document does not ask for its white space to be kept.
WStrView WithoutLayout(WStrView text) {
    bool has_line_end = false;
    size_t first = 0;
    for (; first < text.size() && IsXmlSpace(text[first]); ++first) has_line_end |= text[first] == u'\n';
    if (has_line_end) text.remove_prefix(first);
    has_line_end = false;
    size_t last = text.size();
    for (; last > 0 && IsXmlSpace(text[last - 1]); --last) has_line_end |= text[last - 1] == u'\n';
    if (has_line_end) text.remove_suffix(text.size() - last);
    return text;
}

}  // namespace

bool XmlAttrDispatcher::KeepsStatedSpace(const XmlRoAttr& attributes) const {
    if (const XmlRoAttr* space = attributes.Find(tok::xml::space)) {
        if (space->GetValue() == u"preserve") return true;
        if (space->GetValue() == u"default") return false;
    }
    return KeepsInheritedSpace();
}

XmlAttrHandler* XmlAttrDispatcher::EnterSubElement(Token token) {
    if (open_.empty()) return token == root_token_ ? &root_ : nullptr;
    FlushText();
    return open_.back().handler->EnterSubElement(token);
}

void XmlAttrDispatcher::EndElement() {
    if (IsSkipping()) {
        --skipped_depth_;
        return;
    }
    FlushText();
    open_.back().handler->EndElement(open_.back().token);
    open_.pop_back();
}

void XmlAttrDispatcher::Characters(std::string_view utf8) {
    if (IsSkipping() || open_.empty() || !open_.back().reads_text) return;
    if (open_.back().takes_utf8) {
        open_.back().handler->Utf8Characters(utf8);
    } else {
        AppendFromUtf8(pending_text_, utf8);
    }
}

void XmlAttrDispatcher::HandOverText() {
    const WStrView text = open_.back().keeps_space ? WStrView(pending_text_) : WithoutLayout(pending_text_);
    if (!text.empty()) open_.back().handler->Characters(text);
    pending_text_.clear();
}

}  // namespace wordml
