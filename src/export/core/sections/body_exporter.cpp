#include "export/core/sections/body_exporter.h"

#include "export/content/peripherals/peripherals.h"
#include "export/content/text/range_exporter.h"
#include "export/core/export_context.h"
#include "export/core/sections/sect_pr_exporter.h"

namespace wordml {

// Only the last section's w:sectPr is written here. Each other stands in the paragraph that ends its section.
void RXmlBodyExporter::Write() {
    const IRSectionTable& sections = Require<IRTextStructure>(context_.GetDocument()).GetSectionTable();
    RXmlWriter& writer = context_.GetWriter();
    RXmlRangeExporter text_exporter(context_);
    writer.WriteElement("w:body", [&] {
        for (int32_t section = 0; section < sections.GetCount(); ++section) {
            context_.SetCurrentSection(section);
            writer.WriteElement("wx:sect", [&] {
                const Range text = sections.GetSectionRange(section);
                text_exporter.ExportRange(text);
                if (section < sections.GetCount() - 1) return;
                WriteMarkersAtGuard(text.End());
                RXmlSectPrExporter(context_).Write(section);
            });
        }
    });
}

// An empty bookmark or permission behind the last paragraph belongs to no run that is written.
void RXmlBodyExporter::WriteMarkersAtGuard(Cp guard) {
    std::vector<RXmlBoundary> boundaries;
    context_.GetPeripherals().GetBoundaries({guard, 1}, boundaries);
    for (const RXmlBoundary& boundary : boundaries) boundary.peripheral->ExportAt(boundary.position, boundary.side);
}

}  // namespace wordml
