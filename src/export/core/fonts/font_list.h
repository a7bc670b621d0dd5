// The fonts that an export lists in w:fonts.
#pragma once

#include <vector>

#include "hostapi/document.h"
#include "model/font.h"

namespace wordml {

class RXmlFontList {
public:
    void Fill(IRDocument& document);

    const std::vector<FontRecord>& GetRecords() const { return records_; }

private:
    std::vector<FontRecord> records_;
};

}  // namespace wordml
