// Writes w:styles: the locks of the built-in styles, then every style of the export's style cache.
#pragma once

namespace wordml {

class RXmlExportContext;
struct RXmlStyleCondEntry;
struct RXmlStyleEntry;
struct RXmlStyleFormat;

class RXmlStylesWriter {
public:
    explicit RXmlStylesWriter(RXmlExportContext& context) : context_(context) {}

    void Write();

private:
    void WriteLatentStyles();
    void WriteStyle(const RXmlStyleEntry& entry);
    void WriteConditionalFormat(const RXmlStyleCondEntry& entry);
    void WriteFormat(const RXmlStyleFormat& format);

    RXmlExportContext& context_;
};

}  // namespace wordml
