// w:footnote and w:endnote: a note, which stands whole in the run of its reference.
#pragma once

#include "import/text/body/block_handler.h"

namespace wordml {

// Where no note can stand, its text stays in the paragraph of its reference.
class RXmlFootEndNoteHandler final : public RXmlBlockHandler {
public:
    explicit RXmlFootEndNoteHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kStoryChildren) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    bool has_begun_ = false;
};

}  // namespace wordml
