// aml:annotation: a tracked change, a comment, or the start or end of a comment or bookmark.
#pragma once

#include "import/core/element_handler.h"
#include "model/revision_mark.h"

namespace wordml {

class IRDocument;

// Who made a tracked change and when, as its aml:annotation says.
RevisionMark ReadRevisionMark(IRDocument& document, const XmlRoAttr& annotation);

class RXmlRevisionsHandler : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // The annotation's record is the stack's current one from the start to the end.
    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;
};

}  // namespace wordml
