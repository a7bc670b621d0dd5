/*
 * Builds the node of a math object and writes its control characters into the story. BeginObject
 * must come first, as it sets the element table and node that the other methods use. The opening
 * mark is inserted by the first row or argument, and an argument handler then records its range
 * and closes it with an end mark. Argument handlers in turn look to the handler of their nested
 * objects for control properties when they have none themselves.
 */
#include "import/math/function_handler.h"

#include <algorithm>
#include <utility>

#include "import/core/import_context.h"
#include "import/core/story_slot.h"
#include "import/math/math_context.h"
#include "import/math/math_handler.h"

namespace wordml {

namespace {

using namespace tok;

void InsertMark(RXmlStorySlot& story, char16_t mark, BagPtr control, const RXmlMathLineProps& line = {}) {
    // Line properties need a bag to go into, so an empty one is made when there are no control
    // properties. The run properties must be set before the character is inserted, for it to take
    // them on.
    if (!control) control = PropBagCreate(GetSpanPropSchema());
    line.ApplyTo(control);
    story.SetRunProps(std::move(control));
    story.InsertChar(mark);
}

// m:e, m:num and the other arguments.
class RXmlMathArgHandler final : public RXmlMathBaseHandler {
public:
    explicit RXmlMathArgHandler(RXmlImportContext& context)
        : RXmlMathBaseHandler(context), control_(*Child<RXmlMathCtrlPrHandler>()) {}

    void SetTarget(RXmlMathArgList& target) { target_ = &target; }

    bool StartElement(Token, const XmlRoAttr&) override {
        // The handler is reused for further arguments, so its own control properties and those of
        // the last nested object are cleared. Otherwise an argument without objects would take its
        // closing mark's look from an earlier argument.
        control_.Clear();
        if (auto* objects = FindChild<RXmlMathFunctionHandler>()) objects->GetControl().Clear();
        target_->range.start = context_.GetCurrentCp();
        return true;
    }

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == m::ctrlPr) return &control_;
        return token == m::argPr ? SimpleChild() : RXmlMathBaseHandler::EnterSubElement(token);
    }

    void OnAttributes(Token, const XmlRoAttr& arg_props) override {
        const XmlRoAttr* size = arg_props.Find(m::argSz);
        // A missing or unreadable size leaves the value the target already has.
        if (size) target_->arg_size = size->FindInt(m::val).value_or(target_->arg_size);
    }

    // Without control properties of its own the closing mark looks like the argument's last object.
    void EndElement(Token) override {
        BagPtr control = control_.GetControlProps();
        auto* objects = FindChild<RXmlMathFunctionHandler>();
        if (!control && objects) control = objects->GetControl().GetControlProps();
        InsertMark(context_.GetCurrentStory(), ch::kMathArgumentEnd, std::move(control));
        // The position is read after the mark went in, so the range includes it.
        target_->range = Range::Between(target_->range.start, context_.GetCurrentCp());
    }

private:
    RXmlMathCtrlPrHandler& control_;
};

}  // namespace

RXmlMathFunctionHandler::RXmlMathFunctionHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), properties_(*Child<RXmlMathFunctionPrHandler>()) {}

void RXmlMathFunctionHandler::BeginObject(const MathElements& elements, RXmlMathFunction& node) {
    elements_ = &elements;
    node_ = &node;
    is_open_ = false;
    node.kind = elements.kind;
    // A provisional start that Open sets again. It stands for an object that gets no argument or
    // row.
    node.range.start = context_.GetCurrentCp();
    properties_.BeginObject(node);
}

XmlAttrHandler* RXmlMathFunctionHandler::EnterSubElement(Token token) {
    if (token == elements_->properties) return &properties_;
    if (node_->kind == MathKind::Matrix) {
        if (token == m::mr) return EnterRow();
        // Arguments of a matrix count only inside a row, so anything before the first row is
        // ignored.
        if (node_->row_starts.empty()) return nullptr;
    }
    const auto* argument = std::ranges::find(elements_->arguments, token);
    if (token == kUnmappedToken || argument == elements_->arguments.end()) return nullptr;
    // The token's place in the element's list chooses the container kind: the second token has
    // index 1 and gets the kind at 1. An unmapped token is refused first, so it can never match an
    // entry of the list.
    return EnterArgument(GetMathArguments(node_->kind).At(static_cast<int>(argument - elements_->arguments.begin())));
}

void RXmlMathFunctionHandler::EndElement(Token token) {
    // EnterRow returns this same handler, so the end of a row arrives here too. Only the end of
    // the object itself may close its range.
    if (token != m::mr && is_open_) node_->range = Range::Between(node_->range.start, context_.GetCurrentCp());
}

// The mark waits for the first argument, by when its properties are known. An object without arguments stays empty.
void RXmlMathFunctionHandler::Open() {
    // The exchange returns the old state, so the first call goes on and later ones leave at once;
    // an object gets one opening mark however many arguments it has.
    if (std::exchange(is_open_, true)) return;
    node_->range.start = context_.GetCurrentCp();
    context_.GetMathContext().AddLineProps(node_->range.start, properties_.GetLineProps());
    InsertMark(context_.GetCurrentStory(), ch::kMathObject, GetControl().GetControlProps(), properties_.GetLineProps());
}

XmlAttrHandler* RXmlMathFunctionHandler::EnterRow() {
    Open();
    // Notes the index of the row's first argument. A matrix of two rows with two arguments each
    // gets the starts 0 and 2, and a row without arguments shares its start with the next one.
    node_->row_starts.push_back(node_->arguments.size());
    return this;
}

XmlAttrHandler* RXmlMathFunctionHandler::EnterArgument(MathContainer kind) {
    Open();
    auto* argument = Child<RXmlMathArgHandler>();
    // The new entry is in the node before its content is read, and the argument handler fills it
    // in through the reference.
    argument->SetTarget(node_->arguments.emplace_back(RXmlMathArgList{.kind = kind}));
    return argument;
}

}  // namespace wordml
