// Writes the paragraphs, frames and tables of any range of any story.
#pragma once

#include <memory>

#include "model/text.h"

namespace wordml {

class RXmlExportContext;
class RXmlParaExporter;
class RXmlParaGroupExporter;

// Cheap to make, and cheaper to use again. An exporter is busy until ExportRange returns: the text of a note or a text
// box inside the range needs one of its own.
class RXmlRangeExporter {
public:
    explicit RXmlRangeExporter(RXmlExportContext& context);
    ~RXmlRangeExporter();

    void ExportRange(Range range);

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
