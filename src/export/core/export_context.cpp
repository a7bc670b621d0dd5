#include "export/core/export_context.h"

#include "export/core/fonts/font_list.h"
#include "export/core/fonts/fonts_writer.h"
#include "xmlfx/token.h"

namespace wordml {

RXmlExportContext::RXmlExportContext(RefPtr<IStream> output, IRDocument& document)
    : document_(document), main_writer_(std::move(output)), font_list_(std::make_unique<RXmlFontList>()) {}

RXmlExportContext::~RXmlExportContext() = default;

void RXmlExportContext::Run() {
    font_list_->Fill(document_);
    main_writer_.WriteProlog();
    main_writer_.WriteElement("w:wordDocument", [&] {
        main_writer_.WriteStringAttr("xmlns:w", tok::w::kUri);
        RXmlFontsWriter(*this).Write();
    });
    main_writer_.Close();
}

}  // namespace wordml
