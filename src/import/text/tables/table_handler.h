// w:tbl, with its rows and cells.
#pragma once

#include "import/text/body/block_handler.h"
#include "import/text/tables/table.h"
#include "model/property_bag.h"

namespace wordml {

class RXmlTblHandler final : public RXmlBlockHandler {
public:
    explicit RXmlTblHandler(RXmlImportContext& context);

    // The extents are the margins of the cell that holds a nested table.
    void SetAvailableWidth(int32_t width, int32_t left_extent = 0, int32_t right_extent = 0) {
        room_ = {width, left_extent, right_extent};
    }

    bool StartElement(Token token, const XmlRoAttr& attributes) override;
    XmlAttrHandler* EnterSubElement(Token token) override;
    void OnAttributes(Token token, const XmlRoAttr& attributes) override;
    void EndElement(Token token) override;

private:
    TableRoom room_;
    BagPtr last_table_props_;  // of the table that this handler read before
};

}  // namespace wordml
