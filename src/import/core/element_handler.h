// The base of the import's element handlers, in both passes.
#pragma once

#include <memory>
#include <vector>

#include "xmlfx/handler.h"

namespace wordml {

class RXmlImportContext;

// Holds the import context and owns the child handlers, each of which is made on first use and then kept.
class RXmlElementHandler : public XmlAttrDefaultHandler, public XmlAttrCallback {
public:
    explicit RXmlElementHandler(RXmlImportContext& context) : context_(context) {}

    void OnAttributes(Token, const XmlRoAttr&) override {}

protected:
    // The handler for a child that is to arrive whole at OnAttributes.
    XmlAttrHandler* SimpleChild();

    // The child handler of that class. It is constructed from the context and the further arguments.
    template <class Handler, class... Args>
    Handler* Child(Args&&... args) {
        return ChildFor<Handler>(kUnmappedToken, std::forward<Args>(args)...);
    }

    // For a parent that needs several handlers of one class: one for each element name.
    template <class Handler, class... Args>
    Handler* ChildFor(Token element, Args&&... args) {
        if (Handler* kept = FindChild<Handler>(element)) return kept;
        auto handler = std::make_unique<Handler>(context_, std::forward<Args>(args)...);
        Handler* child = handler.get();
        children_.push_back({&class_key<Handler>, element, std::move(handler)});
        return child;
    }

    // Null when the child has not been needed yet.
    template <class Handler>
    Handler* FindChild(Token element = kUnmappedToken) const {
        for (const KeptChild& child : children_) {
            if (child.key == &class_key<Handler> && child.element == element) {
                return static_cast<Handler*>(child.handler.get());
            }
        }
        return nullptr;
    }

    RXmlImportContext& context_;

private:
    struct KeptChild {
        const char* key;
        Token element;
        std::unique_ptr<XmlAttrHandler> handler;
    };

    // Only its address matters: it differs from class to class.
    template <class Handler>
    static inline char class_key;

    std::vector<KeptChild> children_;
    std::unique_ptr<XmlAttrHandler> builder_;
};

}  // namespace wordml
