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

    // Content of a run that stands without its w:r, as some programs write it in a paragraph, a link, a field or a
    // change: it is read as a run without properties of its own, or with `run` where its place gives it some. Null for
    // an element that is no run's content.
    XmlAttrHandler* EnterBareContent(Token token, BagPtr run = nullptr);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

protected:
    virtual void OnRunPropsApplied() {}

    RXmlrPrHandler& properties_;

private:
    // The toggles that a run inverts, for the styles that the last run had: most runs of a document share them. The
    // bags are held, so that another cannot take their place unseen.
    struct InvertedToggles {
        const IRStyle* char_style = nullptr;
        BagPtr char_style_props;
        const IRStyle* para_style = nullptr;
        BagPtr para_style_props;
        uint32_t toggles = 0;  // a bit for each of the toggles that styles invert
    };

    void ApplyRunProps();
    void InvertWhereStylesToggle(BagPtr& run, const IRStyle* para_style);
    void MergeTableStyleProps(BagPtr& run) const;
    XmlAttrHandler* EnterContent(Token token);
    XmlAttrHandler* EnterText(Token token);
    XmlAttrHandler* EnterPicture();
    XmlAttrHandler* EnterRuby();
    XmlAttrHandler* EnterAnnotation();
    void ImportSymbol(const XmlRoAttr& attributes);
    WStr GetAsciiFontName();

    const BagPtr no_props_;  // shared by the runs without w:rPr
    BagPtr inherited_props_;
    const IRStyle* para_style_ = nullptr;
    InvertedToggles inverted_;
};

}  // namespace wordml
