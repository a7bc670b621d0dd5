// Writes w:fonts: the default font of each script, then every font of the export's font list.
#pragma once

#include "model/font.h"

namespace wordml {

class RXmlExportContext;

class RXmlFontsWriter {
public:
    explicit RXmlFontsWriter(RXmlExportContext& context) : context_(context) {}

    void Write();

private:
    void WriteDefaultFonts();
    void WriteFont(const FontRecord& font);

    RXmlExportContext& context_;
};

}  // namespace wordml
