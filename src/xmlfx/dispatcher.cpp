#include "xmlfx/dispatcher.h"

namespace wordml {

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

void XmlAttrDispatcher::FlushText() {
    if (pending_text_.empty()) return;
    open_.back().handler->Characters(pending_text_);
    pending_text_.clear();
}

}  // namespace wordml
