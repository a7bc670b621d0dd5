// m:oMath and m:oMathPara. The text goes into the story as it is read; the structure follows at the equation's end.
#pragma once

#include "import/core/element_handler.h"
#include "model/equation.h"

namespace wordml {

struct RXmlMathArgList;

// For the elements that hold runs and objects: an equation and an argument.
class RXmlMathBaseHandler : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    XmlAttrHandler* EnterSubElement(Token token) override;

protected:
    RXmlMathArgList* target_ = nullptr;
};

class RXmlMathHandler final : public RXmlMathBaseHandler {
public:
    using RXmlMathBaseHandler::RXmlMathBaseHandler;

    // For the equations that follow.
    void SetJc(MathJc jc) { jc_ = jc; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    MathJc jc_ = MathJc::None;
};

class RXmlMathParaHandler final : public RXmlElementHandler {
public:
    explicit RXmlMathParaHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    RXmlMathHandler& equations_;
};

}  // namespace wordml
