// Writes a paragraph record as w:pPr, with the run properties of its mark and the section that it ends.
#pragma once

#include "model/property_bag.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlParaPr;
struct RXmlSpanPr;
}  // namespace msxml2003

// Nothing is written when there is nothing to say.
class RXmlParaPrExporter {
public:
    explicit RXmlParaPrExporter(RXmlExportContext& context) : context_(context) {}

    // The mark's run bag may be null. The section is the context's current one.
    void ExportFromModel(const BagPtr& paragraph, const BagPtr& mark, bool ends_section);

    void Write(const msxml2003::RXmlParaPr& paragraph, const msxml2003::RXmlSpanPr* mark = nullptr,
               bool ends_section = false);

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
