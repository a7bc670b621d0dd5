// m:acc to m:sSup: a math object with its properties and arguments.
#pragma once

#include "import/math/function_props_handler.h"
#include "import/math/math_objects.h"
#include "import/math/math_tree.h"

namespace wordml {

// Names itself for the rows of a matrix.
class RXmlMathFunctionHandler final : public RXmlElementHandler {
public:
    explicit RXmlMathFunctionHandler(RXmlImportContext& context);

    // For the element that is about to start.
    void BeginObject(const MathElements& elements, RXmlMathFunction& node);

    // With the control properties of the object that was read last.
    RXmlMathCtrlPrHandler& GetControl() { return properties_.GetControl(); }

    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    void Open();
    XmlAttrHandler* EnterRow();
    XmlAttrHandler* EnterArgument(MathContainer kind);

    RXmlMathFunctionPrHandler& properties_;
    const MathElements* elements_ = nullptr;
    RXmlMathFunction* node_ = nullptr;
    bool is_open_ = false;  // the opening mark is in the story
};

}  // namespace wordml
