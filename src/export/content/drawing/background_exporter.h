// Writes w:bgPict: the colour of the page, and the fill that may lie over it.
#pragma once

namespace wordml {

class RXmlExportContext;

class RXmlBackgroundExporter {
public:
    explicit RXmlBackgroundExporter(RXmlExportContext& context) : context_(context) {}

    // Writes nothing for a page that is not filled.
    void Write();

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
