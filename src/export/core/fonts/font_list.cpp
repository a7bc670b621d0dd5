#include "export/core/fonts/font_list.h"

#include "hostapi/font_table.h"

namespace wordml {

void RXmlFontList::Fill(IRDocument& document) {
    const auto* table = Query<IRFontTable>(document);
    for (FontIndex index = 0; table && index < table->GetCount(); ++index) records_.push_back(*table->GetFont(index));
}

}  // namespace wordml
