// Writes one equation as a complete document: no fonts, styles or lists, and a body of one paragraph.
#pragma once

#include "export/core/export_context.h"

namespace wordml {

class IRRangeObject;

class RXmlMathDocExport {
public:
    RXmlMathDocExport(RefPtr<IStream> output, IRDocument& document, uint32_t host_options,
                      const IRRangeObject& equation);

    // A failure throws.
    void Run();

private:
    void WriteMathPara();
    void WriteMathParaPr();

    RXmlExportContext context_;
    const IRRangeObject& equation_;
};

}  // namespace wordml
