// Writes one paragraph: w:p with its properties and its runs.
#pragma once

#include "export/content/text/run_exporter.h"
#include "model/property_bag.h"

namespace wordml {

class IRReadIterator;
class IRReadIteratorFactory;

class RXmlParaExporter {
public:
    explicit RXmlParaExporter(RXmlExportContext& context);

    void ExportPara(Range range, const BagPtr& paragraph);

    // Only the runs, whatever marks the range holds.
    void ExportRuns(Range range);

private:
    void WriteParaProps(Range range, char16_t last_character, const BagPtr& paragraph, IRReadIterator& iterator);
    void WriteRuns(Range range, WStrView text, const BagPtr& paragraph, IRReadIterator& iterator);

    RXmlExportContext& context_;
    IRReadIteratorFactory& text_service_;
    RXmlRunExporter run_exporter_;
};

}  // namespace wordml
