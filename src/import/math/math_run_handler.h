// m:r inside an equation: a run that also has math run properties.
#pragma once

#include "import/math/math_run_props.h"
#include "import/text/paragraphs/run_handler.h"

namespace wordml {

struct RXmlMathFunction;

class RXmlMathRunHandler final : public RXmlrHandler {
public:
    using RXmlrHandler::RXmlrHandler;

    // The next run's.
    void SetNode(RXmlMathFunction& node) { node_ = &node; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    void OnRunPropsApplied() override;

    RXmlMathFunction* node_ = nullptr;
    RXmlMathRunProps math_props_;
};

}  // namespace wordml
