// Writes a block of table paragraphs as one w:tbl, or as several where the rows' style or position changes.
#pragma once

#include <memory>

#include "model/text.h"

namespace wordml {

class RXmlExportContext;
class RXmlRangeExporter;

// An exporter is busy until Export returns: it keeps another for the tables nested in its own.
class RXmlTableExporter {
public:
    explicit RXmlTableExporter(RXmlExportContext& context);
    ~RXmlTableExporter();

    void Export(Range block);

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
