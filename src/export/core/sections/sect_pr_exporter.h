// Writes w:sectPr: a section's headers and footers with their text, then its properties.
#pragma once

#include <cstdint>

namespace wordml {

class RXmlExportContext;

class RXmlSectPrExporter {
public:
    explicit RXmlSectPrExporter(RXmlExportContext& context) : context_(context) {}

    // Nothing is written for an index that names no section.
    void Write(int32_t section);

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
