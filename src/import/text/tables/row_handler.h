// w:tr, with its cells.
#pragma once

#include "import/text/body/block_handler.h"
#include "model/property_bag.h"
#include "model/text.h"

namespace wordml {

class RXmlTrHandler final : public RXmlBlockHandler {
public:
    explicit RXmlTrHandler(RXmlImportContext& context);

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void EndElement(Token token) override;

private:
    bool HasTextOutsideCells() const;
    BagPtr TakeRowProps();

    // Where the row's text begins: a story that has moved past it has written something in this
    // row.
    Cp start_ = 0;
    // Counts w:tc elements and the cell made for loose text. Unlike the table's own count, it does
    // not go down when cells join.
    int32_t cell_count_ = 0;
};

}  // namespace wordml
