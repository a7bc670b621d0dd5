// w:r: its properties become the story's run properties before each piece of its content.
#pragma once

#include "import/core/element_handler.h"
#include "model/property_bag.h"

namespace wordml {

class IRStyle;
class RXmlrPrHandler;

class RXmlrHandler : public RXmlElementHandler {
public:
    explicit RXmlrHandler(RXmlImportContext& context);

    // The bag of the paragraph that holds the run.
    void SetParaProps(const BagPtr& paragraph);

    // The base of the next run's properties, for a run inside a w:t.
    void SetInheritedProps(const BagPtr& run) { inherited_props_ = run; }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

protected:
    virtual void OnRunPropsApplied() {}

    RXmlrPrHandler& properties_;

private:
    void ApplyRunProps();
    void MergeTableStyleProps(BagPtr& run) const;
    XmlAttrHandler* EnterContent(Token token);
    XmlAttrHandler* EnterText(Token token);
    XmlAttrHandler* EnterPicture();
    XmlAttrHandler* EnterRuby();
    void ImportSymbol(const XmlRoAttr& attributes);
    WStr GetAsciiFontName();

    const BagPtr no_props_;  // shared by the runs without w:rPr
    BagPtr inherited_props_;
    const IRStyle* para_style_ = nullptr;
};

}  // namespace wordml
