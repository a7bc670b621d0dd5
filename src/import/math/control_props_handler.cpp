/*
 * Reads the run properties of a math control character, which stand either directly in the element
 * or inside tracked-change annotations. The direct ones are read by a run properties handler; for
 * the tracked ones, an annotation handler and a content handler nest in each other and pass down a
 * reference to one shared bag. GetControlProps then chooses between the two sources, and Clear
 * must run before the next object so that nothing is carried over.
 */
#include "import/math/control_props_handler.h"

#include "import/core/import_context.h"
#include "import/text/annotations/annotation_stack.h"
#include "import/text/annotations/content_handler.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/formatting/run_properties_handler.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// The w:rPr of a tracked mark lies in the content of one annotation or of two. All their handlers write to one bag.
class RXmlMathCtrlRevisionsHandler final : public RXmlRevisionsHandler {
public:
    RXmlMathCtrlRevisionsHandler(RXmlImportContext& context, BagPtr& kept)
        : RXmlRevisionsHandler(context), kept_(kept) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override {
        // Each annotation starts afresh, so an inner one also drops what the shared bag held
        // before it.
        kept_ = nullptr;
        return RXmlRevisionsHandler::StartElement(token, attributes);
    }

    XmlAttrHandler* EnterSubElement(Token token) override;

    void EndElement(Token token) override {
        const BagPtr* changed = context_.GetAnnotationStack().GetCurrent().bag;
        // An annotation can carry a bag of another kind, so the schema is compared and only run
        // properties are kept. This comes after the content has ended, so such a bag replaces the
        // one the content left.
        if (changed && *changed && &(*changed)->GetSchema() == &GetSpanPropSchema()) kept_ = *changed;
        RXmlRevisionsHandler::EndElement(token);
    }

private:
    BagPtr& kept_;
};

class RXmlMathCtrlRevContentHandler final : public RXmlContentHandler {
public:
    RXmlMathCtrlRevContentHandler(RXmlImportContext& context, BagPtr& kept)
        : RXmlContentHandler(context), kept_(kept) {}

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::aml::annotation) return Child<RXmlMathCtrlRevisionsHandler>(kept_);
        return RXmlContentHandler::EnterSubElement(token);
    }

    void EndElement(Token token) override {
        // Content without run properties of its own leaves the bag as it is, which preserves what
        // a nested annotation put there.
        if (BagPtr own = TakeRunProps()) kept_ = std::move(own);
        RXmlContentHandler::EndElement(token);
    }

private:
    BagPtr& kept_;
};

XmlAttrHandler* RXmlMathCtrlRevisionsHandler::EnterSubElement(Token token) {
    return token == tok::aml::content ? Child<RXmlMathCtrlRevContentHandler>(kept_) : nullptr;
}

}  // namespace

RXmlMathCtrlPrHandler::RXmlMathCtrlPrHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), plain_(*Child<RXmlrPrHandler>()) {}

BagPtr RXmlMathCtrlPrHandler::GetControlProps() {
    // Properties read directly win over tracked ones. If neither was read, the result is null and
    // the caller has to cope with that.
    const BagPtr& plain = plain_.TakeRecord();
    return plain ? plain : tracked_;
}

void RXmlMathCtrlPrHandler::Clear() {
    plain_.ClearRecord();
    tracked_ = nullptr;
}

XmlAttrHandler* RXmlMathCtrlPrHandler::EnterSubElement(Token token) {
    if (token == tok::w::rPr) return &plain_;
    return token == tok::aml::annotation ? Child<RXmlMathCtrlRevisionsHandler>(tracked_) : nullptr;
}

}  // namespace wordml
