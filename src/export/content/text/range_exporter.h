// Writes the paragraphs, frames and tables of any range of any story.
#pragma once

#include <memory>

#include "model/property_bag.h"
#include "model/text.h"

namespace wordml {

class IRReadIterator;
class RXmlExportContext;
class RXmlParaExporter;
class RXmlParaGroupExporter;
class RXmlTableExporter;

// Cheap to make, and cheaper to use again. An exporter is busy until ExportRange returns: the text of a note or a text
// box inside the range needs one of its own.
class RXmlRangeExporter {
public:
    explicit RXmlRangeExporter(RXmlExportContext& context);
    ~RXmlRangeExporter();

    void ExportRange(Range range);

private:
    struct Block {
        Range range;
        uint16_t container = 0;  // a flag of TableNesting, or 0 for a single paragraph
        BagPtr paragraph;        // the first
    };

    // Leaves the iterator behind the block.
    static Block NextBlock(IRReadIterator& iterator, uint32_t open_containers);
    void ExportContainer(const Block& block, StoryKind story);

    RXmlExportContext& context_;
    std::unique_ptr<RXmlParaExporter> para_exporter_;
    std::unique_ptr<RXmlParaGroupExporter> group_exporter_;
    std::unique_ptr<RXmlTableExporter> table_exporter_;
};

}  // namespace wordml
