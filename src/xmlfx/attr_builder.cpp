/*
 * Collects an element, with its text and the elements below it, into one attribute set that goes
 * to the owner when the element ends. StartElement has to come first, since it keeps the set to
 * which text and finished children are then added. Each level of nesting has its own builder,
 * owned by the one above, so a subtree is put together from the inside out.
 */
#include "xmlfx/attr_builder.h"

#include "xmlfx/attr_set_impl.h"

namespace wordml {
namespace {

// What both kinds of builder do with the set that they keep.
template <class Interface>
class Collector : public Interface {
public:
    bool StartElement(Token, const XmlRoAttr& attributes) override {
        set_ = &attributes;
        return true;
    }

    void Characters(WStrView text) override { XmlRoAttrImpl::AddText(*set_, text); }
    void StartPrefixMapping(WStrView, WStrView) override {}

    // This empties the set itself, so an owner that still holds a pointer to it loses the entries
    // too. Before the first StartElement there is nothing to empty.
    void Reset() override {
        if (set_) XmlRoAttrImpl::Clear(*set_);
        set_ = nullptr;
    }

protected:
    XmlAttrPtr set_;
    std::unique_ptr<Interface> child_;
};

class XmlAttrBuilderImpl final : public Collector<XmlAttrBuilder>, public XmlAttrCallback {
public:
    explicit XmlAttrBuilderImpl(XmlAttrCallback& owner) : owner_(owner) {}

    void EndElement(Token token) override { owner_.OnAttributes(token, *set_); }

    XmlAttrHandler* EnterSubElement(Token) override {
        // One child serves all siblings in turn: its next StartElement replaces its set, while the
        // entry in this set keeps the earlier one alive.
        if (!child_) child_ = New(*this);
        return child_.get();
    }

    void OnAttributes(Token, const XmlRoAttr& child) override { XmlRoAttrImpl::AddChildSet(*set_, child); }

private:
    XmlAttrCallback& owner_;
};

class CustomXmlParserAttrBuilderImpl final : public Collector<CustomXmlParserAttrBuilder> {
public:
    explicit CustomXmlParserAttrBuilderImpl(CustomXmlParserHandler& owner) : owner_(owner) {}

    void EndElement(Token token) override { owner_.AddChildSet(token, *set_); }
    XmlAttrHandler* EnterSubElement(Token token) override { return CreateChild(token, false); }
    XmlAttrHandler* EnterFlaggedSubElement(Token token) override { return CreateChild(token, true); }
    void AddChildSet(Token, const XmlRoAttr& child) override { XmlRoAttrImpl::AddChildSet(*set_, child); }
    int GetState() const override { return 0; }

    // Neither the token nor the flag matters here, so flagged and plain children share one
    // builder.
    XmlAttrHandler* CreateChild(Token, bool) override {
        if (!child_) child_ = New(*this);
        return child_.get();
    }

private:
    CustomXmlParserHandler& owner_;
};

}  // namespace

std::unique_ptr<XmlAttrBuilder> XmlAttrBuilder::New(XmlAttrCallback& callback) {
    return std::make_unique<XmlAttrBuilderImpl>(callback);
}

std::unique_ptr<CustomXmlParserAttrBuilder> CustomXmlParserAttrBuilder::New(CustomXmlParserHandler& owner) {
    return std::make_unique<CustomXmlParserAttrBuilderImpl>(owner);
}

}  // namespace wordml
