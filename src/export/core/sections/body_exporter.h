// Writes w:body: the main text, section by section.
#pragma once

namespace wordml {

class RXmlExportContext;

class RXmlBodyExporter {
public:
    explicit RXmlBodyExporter(RXmlExportContext& context) : context_(context) {}

    void Write();

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
