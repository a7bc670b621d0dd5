#include "export/core/sections/body_exporter.h"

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
                text_exporter.ExportRange(sections.GetSectionRange(section));
                if (section == sections.GetCount() - 1) RXmlSectPrExporter(context_).Write(section);
            });
        }
    });
}

}  // namespace wordml
