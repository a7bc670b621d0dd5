// The properties that a table, row or cell had before a tracked change. They stand in the change's aml:content, either
// bare or within their own element, and never act on the table being read.
#pragma once

#include "import/core/element_handler.h"
#include "import/text/tables/table_styles.h"

namespace wordml {

// The handler of aml:content calls Begin at its start, offers each child to EnterContentChild, and calls TakeBag at its
// end.
class RXmlFormerTablePropsHandler final : public RXmlElementHandler {
public:
    using RXmlElementHandler::RXmlElementHandler;

    // `part` is Table, Row or Cell.
    void Begin(TablePart part);

    // Null for a child that is no property of the part, and when nothing has begun.
    XmlAttrHandler* EnterContentChild(Token token);

    // Null when nothing has begun.
    BagPtr TakeBag() { return std::exchange(bag_, nullptr); }

    XmlAttrHandler* EnterSubElement(Token) override { return SimpleChild(); }
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;

private:
    TablePart part_ = TablePart::Table;
    BagPtr bag_;
    // Which of w:gridBefore and w:gridAfter the row has said, whose w:wBefore and w:wAfter measure those columns.
    bool columns_before_ = false;
    bool columns_after_ = false;
};

}  // namespace wordml
