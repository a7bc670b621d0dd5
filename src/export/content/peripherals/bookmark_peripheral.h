// Writes the starts and ends of bookmarks.
#pragma once

#include "export/content/peripherals/peripheral_abstract.h"

namespace wordml {

struct RXmlBmkInfo {
    WStrView name;  // held by the bookmark
    std::optional<int32_t> first_column;
    std::optional<int32_t> last_column;
};

class RPeripheralBookmark final : public RPeriperalAbstract<RangeKind::Bookmark, RXmlBmkInfo> {
public:
    void ExportAt(Cp position, BoundarySide side) override;

private:
    RXmlBmkInfo ReadInfo(const IRRangeObject& item) override;
};

}  // namespace wordml
