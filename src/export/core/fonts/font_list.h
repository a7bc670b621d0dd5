// The fonts that an export lists in w:fonts: two fixed ones, then those of the document.
#pragma once

#include <deque>
#include <vector>

#include "hostapi/document.h"
#include "model/font.h"

namespace wordml {

class RXmlFontList {
public:
    RXmlFontList();

    void Fill(IRDocument& document);

    // Borrowed from the document's font table, which keeps them as long as it lives, or kept by the list.
    const std::vector<const FontRecord*>& GetRecords() const { return records_; }

private:
    // The document's own version of a fixed font takes that font's place.
    void AddFont(const FontRecord& font);

    std::vector<const FontRecord*> records_;
    std::deque<FontRecord> completed_;  // the fixed fonts that the document describes in part
};

}  // namespace wordml
