/*
 * Reads a math run as an ordinary run with math properties on top, and fills in the tree node
 * given by SetNode. The start notes the position and makes the properties known to the math
 * context; the end sets the node's kind and range and withdraws them. In between, they are laid
 * over the run's formatting, and over that of any tracked change inside the run.
 */
#include "import/math/math_run_handler.h"

#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/math/math_context.h"
#include "import/text/annotations/content_handler.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/formatting/run_properties_handler.h"

namespace wordml {
namespace {

// A math run holds its tracked change, whose content has the run's properties and text.
class RXmlMathRunRevisionHandler final : public RXmlRevisionsHandler {
public:
    using RXmlRevisionsHandler::RXmlRevisionsHandler;

    // Defined further down, because this handler and the content handler create each other.
    XmlAttrHandler* EnterSubElement(Token token) override;
};

class RXmlMathRunRevContentHandler final : public RXmlContentHandler {
public:
    using RXmlContentHandler::RXmlContentHandler;

    // Text that was inserted and then deleted lies in two annotations.
    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::aml::annotation) return Child<RXmlMathRunRevisionHandler>();
        return RXmlContentHandler::EnterSubElement(token);
    }

private:
    XmlAttrHandler* GetTextHandler() override {
        // The content of a change has properties of its own, so the math properties must be merged
        // into them before the text is read. The current run is set here, since these handlers are
        // created between the start and end of an m:r.
        context_.GetMathContext().GetCurrentRun()->ApplyTo(run_properties_.GetMergedProps());
        return RXmlContentHandler::GetTextHandler();
    }
};

XmlAttrHandler* RXmlMathRunRevisionHandler::EnterSubElement(Token token) {
    return token == tok::aml::content ? Child<RXmlMathRunRevContentHandler>() : nullptr;
}

}  // namespace

bool RXmlMathRunHandler::StartElement(Token token, const XmlRoAttr& attributes) {
    if (token == tok::m::r) {
        // The handler may serve several runs, and the flags of the last one must not leak into the
        // next.
        math_props_ = {};
        node_->range.start = context_.GetCurrentCp();
        context_.GetMathContext().SetCurrentRun(&math_props_);
    }
    return RXmlrHandler::StartElement(token, attributes);
}

XmlAttrHandler* RXmlMathRunHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::m::rPr: return SimpleChild();
        case tok::aml::annotation: return Child<RXmlMathRunRevisionHandler>();
        default: return RXmlrHandler::EnterSubElement(token);
    }
}

void RXmlMathRunHandler::OnAttributes(Token token, const XmlRoAttr& attributes) {
    if (token == tok::m::rPr) return ReadMathRunProps(math_props_, attributes);
    RXmlrHandler::OnAttributes(token, attributes);
}

void RXmlMathRunHandler::EndElement(Token token) {
    if (token == tok::m::r) {
        // The kind has to wait for the end, because m:rPr is read as a child after the start.
        node_->kind = math_props_.GetTextKind();
        node_->range = Range::Between(node_->range.start, context_.GetCurrentCp());
        // A break or alignment point counts from the run's start: in a run from 12 to 15 it lies
        // at 12.
        context_.GetMathContext().AddLineProps(node_->range.start, math_props_.line);
        context_.GetMathContext().SetCurrentRun(nullptr);
    }
    RXmlrHandler::EndElement(token);
}

// The run's own bag serves its later pieces and what is nested in them. It may be new here, and so still untracked.
void RXmlMathRunHandler::OnRunPropsApplied() {
    RXmlStorySlot& story = context_.GetCurrentStory();
    // A write may replace the bag, so the changed one is handed back to the story. The run's own
    // bag below is held by reference and needs no such step.
    BagPtr current = story.GetRunProps();
    math_props_.ApplyTo(current);
    story.SetRunProps(std::move(current));

    BagPtr& own = properties_.GetMergedProps();
    math_props_.ApplyTo(own);
    // Comes after the math properties are in, so that the marks go with the bag as it stands at
    // the end.
    properties_.StoreRevisionMarks(own);
}

}  // namespace wordml
