// Writes the starts and ends of bookmarks.
#pragma once

#include "export/content/peripherals/peripheral_abstract.h"

namespace wordml {

// A document may have a bookmark for each paragraph, and each has two entries, so an entry keeps only the bookmark,
// and the start reads what it writes from its data. Its data is read only then, once.
struct RXmlBmkInfo {
    const IRRangeObject* item;
};

class RPeripheralBookmark final : public RPeriperalAbstract<RangeKind::Bookmark, RXmlBmkInfo> {
public:
    void ExportAt(Cp position, BoundarySide side) override;

private:
    RXmlBmkInfo ReadInfo(const IRRangeObject& item) override;
};

}  // namespace wordml
