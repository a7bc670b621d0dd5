// Writes o:DocumentProperties and o:CustomDocumentProperties from the export's property map.
#pragma once

namespace wordml {

class RXmlExportContext;

class RXmlDocPropsWriter {
public:
    explicit RXmlDocPropsWriter(RXmlExportContext& context) : context_(context) {}

    void WriteDocumentProperties();
    void WriteCustomDocumentProperties();

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
