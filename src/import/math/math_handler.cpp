/*
 * Sends the elements of an equation to the handlers that read them, and grows the equation's tree
 * on the way. The start opens the equation in the math context and points target_ at its content;
 * each run or object then adds a node there for its handler to fill. The end closes the equation,
 * which emits it. A math paragraph uses one equation handler for all its equations, so that they
 * share its justification.
 */
#include "import/math/math_handler.h"

#include "common/math_words.h"
#include "import/core/import_context.h"
#include "import/math/function_handler.h"
#include "import/math/math_context.h"
#include "import/math/math_run_handler.h"
#include "import/text/annotations/revisions_handler.h"
#include "import/text/fields/simple_field_handler.h"

namespace wordml {
namespace {

// The runs and objects of the field's result belong to what holds the field, which is an equation already.
class RXmlMathSimpleFieldHandler final : public RXmlSimpleFieldHandler {
public:
    RXmlMathSimpleFieldHandler(RXmlImportContext& context, RXmlMathBaseHandler& owner)
        : RXmlSimpleFieldHandler(context), owner_(owner) {}

    XmlAttrHandler* EnterSubElement(Token token) override {
        if (token == tok::m::oMath || token == tok::m::oMathPara || token == tok::w::p || token == tok::w::tbl) {
            return nullptr;
        }
        // The owner adds the node to its own target list, so the field's result lands among the
        // owner's other children.
        if (token == tok::m::r || FindMathObject(token)) return owner_.EnterSubElement(token);
        return RXmlSimpleFieldHandler::EnterSubElement(token);
    }

private:
    RXmlMathBaseHandler& owner_;
};

}  // namespace

XmlAttrHandler* RXmlMathBaseHandler::EnterSubElement(Token token) {
    if (token == tok::aml::annotation) return Child<RXmlRevisionsHandler>();
    if (token == tok::w::fldSimple) return Child<RXmlMathSimpleFieldHandler>(*this);
    if (token == tok::m::r) {
        auto* run = Child<RXmlMathRunHandler>();
        // The node must be set before the run starts, as the run writes its start position into
        // it.
        run->SetNode(target_->children.emplace_back());
        return run;
    }
    const MathElements* elements = FindMathObject(token);
    if (!elements) return nullptr;
    auto* object = Child<RXmlMathFunctionHandler>();
    object->BeginObject(*elements, target_->children.emplace_back());
    return object;
}

bool RXmlMathHandler::StartElement(Token, const XmlRoAttr&) {
    target_ = &context_.GetMathContext().BeginEquation(jc_);
    return true;
}

void RXmlMathHandler::EndElement(Token) {
    // The list belongs to the zone that EndEquation removes, so the pointer is dropped first.
    target_ = nullptr;
    context_.GetMathContext().EndEquation();
}

RXmlMathParaHandler::RXmlMathParaHandler(RXmlImportContext& context)
    : RXmlElementHandler(context), equations_(*Child<RXmlMathHandler>()) {}

bool RXmlMathParaHandler::StartElement(Token, const XmlRoAttr&) {
    // The equation handler keeps its justification from one use to the next, so that of an earlier
    // paragraph would otherwise carry over.
    equations_.SetJc(MathJc::None);
    return true;
}

XmlAttrHandler* RXmlMathParaHandler::EnterSubElement(Token token) {
    switch (token) {
        case tok::m::oMathParaPr: return SimpleChild();
        case tok::m::oMath: return &equations_;
        case tok::aml::annotation: return Child<RXmlRevisionsHandler>();
        default: return nullptr;
    }
}

void RXmlMathParaHandler::OnAttributes(Token, const XmlRoAttr& attributes) {
    const XmlRoAttr* element = attributes.Find(tok::m::jc);
    // Without a value that can be read, the justification set before stays.
    if (const auto jc = element ? element->FindEnum(tok::m::val, kMathJcs) : std::nullopt) equations_.SetJc(*jc);
}

}  // namespace wordml
