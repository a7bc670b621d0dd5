// m:accPr to m:sSupPr: the properties of a math object.
#pragma once

#include "import/math/control_props_handler.h"
#include "import/math/math_run_props.h"

namespace wordml {

struct RXmlMathFunction;

class RXmlMathFunctionPrHandler final : public RXmlElementHandler {
public:
    explicit RXmlMathFunctionPrHandler(RXmlImportContext& context);

    // Forgets the last object's control properties.
    void BeginObject(RXmlMathFunction& node);

    RXmlMathCtrlPrHandler& GetControl() { return control_; }

    // Only a box has any.
    const RXmlMathLineProps& GetLineProps() const { return line_; }

    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    RXmlMathCtrlPrHandler& control_;
    RXmlMathFunction* node_ = nullptr;
    RXmlMathLineProps line_;
};

}  // namespace wordml
