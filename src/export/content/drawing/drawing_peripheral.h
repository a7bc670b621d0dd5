// Writes the drawing that a character of the text stands for, as a run that holds a w:pict.
#pragma once

#include "export/content/peripherals/peripheral.h"

namespace wordml {

class IRAnchorItem;
class IRShape;

// It keeps nothing of the drawing that it writes: a text box in that may hold further drawings.
class RPeripheralDrawing final : public IRPeriperalCharExporter {
public:
    void Init(RXmlExportContext& context) override;

    // Writes nothing unless the run is exactly one drawing's range.
    void ExportChar(Range run, const msxml2003::RXmlSpanPr& record) override;

private:
    const IRAnchorItem* FindDrawingAt(Range run) const;
    void WritePict(IRShape& shape);

    RXmlExportContext* context_ = nullptr;
};

}  // namespace wordml
