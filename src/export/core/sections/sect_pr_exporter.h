// Writes w:sectPr: a section's headers and footers with their text, then its properties.
#pragma once

#include "hostapi/text_structure.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSectPr;
}

class RXmlSectPrExporter {
public:
    explicit RXmlSectPrExporter(RXmlExportContext& context) : context_(context) {}

    // Nothing is written for an index that names no section.
    void Write(int32_t section);

private:
    void WriteHeadersAndFooters(const HeaderFooterSet& set, const msxml2003::RXmlSectPr& record);
    void WriteChildren(const msxml2003::RXmlSectPr& record);
    void WriteFormatChange(const msxml2003::RXmlSectPr& record);

    RXmlExportContext& context_;
};

}  // namespace wordml
