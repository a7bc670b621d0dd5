// aml:annotation: a tracked change, a comment, or the start or end of a comment or bookmark.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/annotations/annotation_stack.h"
#include "model/property_bag.h"
#include "model/revision_mark.h"

namespace wordml {

class IRDocument;

// Who made a tracked change and when, as its aml:annotation says.
RevisionMark ReadRevisionMark(IRDocument& document, const XmlRoAttr& annotation);

// What an aml:annotation's w:type names.
AnnotationKind ReadAnnotationType(const XmlRoAttr& annotation);

class RXmlRevisionsHandler : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // For an annotation inside a run: the text that its content holds without a run of its own has these properties.
    void SetRunProps(BagPtr run) { run_props_ = std::move(run); }

    // For an annotation among a table's rows or a row's cells: the rows or cells that an insertion or deletion holds
    // are read by the table's or the row's handler, as the table's or the row's own. Null elsewhere.
    void SetStructure(XmlAttrHandler* holder) { structure_ = holder; }

    // Whether the last annotation read was an insertion or a deletion of what holds it.
    bool MarkedInsertOrDelete() const { return inserts_or_deletes_; }

    // The annotation's record is the stack's current one from the start to the end.
    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    BagPtr run_props_;
    XmlAttrHandler* structure_ = nullptr;
    bool inserts_or_deletes_ = false;
    bool changes_structure_ = false;
    bool is_inline_comment_ = false;
};

}  // namespace wordml
