// The first pass through paragraphs, runs and what they hold, in search of tables and shapes.
#pragma once

#include "import/core/child_lists.h"
#include "import/core/element_handler.h"

namespace wordml {

// Accepts the children that its list names, and follows each as far as the second pass will. For wx:pBdrGroup,
// w:cfChunk, smart tags and the elements of a custom schema it names itself, so StartElement and EndElement must look
// at their token.
class RXmlPrevBlockHandler : public RXmlElementHandler {
public:
    // The list must outlive the handler.
    RXmlPrevBlockHandler(RXmlImportContext& context, ChildList children)
        : RXmlElementHandler(context), children_(children) {}

    XmlAttrHandler* EnterSubElement(Token token) override;
    bool ReadsAttributesAndText() const override { return false; }

private:
    XmlAttrHandler* EnterPicture();

    ChildList children_;
};

// w:p.
class RXmlPrevParaHandler final : public RXmlPrevBlockHandler {
public:
    explicit RXmlPrevParaHandler(RXmlImportContext& context);
};

// aml:annotation.
class RXmlPrevRevisionsHandler final : public RXmlPrevBlockHandler {
public:
    explicit RXmlPrevRevisionsHandler(RXmlImportContext& context);
};

// w:txbxContent.
class RXmlPrevTxbxContentHandler final : public RXmlPrevBlockHandler {
public:
    explicit RXmlPrevTxbxContentHandler(RXmlImportContext& context);
};

}  // namespace wordml
