// Writes w:body: the main text, section by section.
#pragma once

#include "model/text.h"

namespace wordml {

class RXmlExportContext;

class RXmlBodyExporter {
public:
    explicit RXmlBodyExporter(RXmlExportContext& context) : context_(context) {}

    void Write();

private:
    void WriteMarkersAtGuard(Cp guard);

    RXmlExportContext& context_;
};

}  // namespace wordml
