// The elements whose paragraphs and tables are a part of the story of the headers and footers: a section's headers
// and footers, and the document's note separators.
#pragma once

#include <optional>

#include "import/core/story_slot.h"
#include "import/text/body/block_handler.h"

namespace wordml {

// Each part is a range object of RangeKind::HeaderFooter that ends in a paragraph mark.
class RXmlHeaderStoryHandler : public RXmlBlockHandler {
public:
    explicit RXmlHeaderStoryHandler(RXmlImportContext& context) : RXmlBlockHandler(context, kStoryChildren) {}

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

protected:
    // Whether the element is a part that is kept. The story is not open yet.
    virtual bool Begin(Token token, const XmlRoAttr& attributes) = 0;

    // Whether, where the story cannot be opened, the element's content goes to the enclosing story or is skipped.
    virtual bool KeepsContentInPlace() const = 0;

    // The enclosing story is current again.
    virtual void Store(IRRangeObject& part) = 0;

private:
    std::optional<RangeMark> start_;
};

}  // namespace wordml
