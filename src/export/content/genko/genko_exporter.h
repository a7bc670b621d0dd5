// Manuscript grid paper. The format has no element for it, so the grid is drawn as shapes in the odd header, and the
// first paragraphs of the odd header and footer become captions. Each is written once in a document.
#pragma once

#include "hostapi/text_structure.h"

namespace wordml {

class RXmlExportContext;

namespace msxml2003 {
struct RXmlSectPr;
}

class RXmlGenkoExporter {
public:
    explicit RXmlGenkoExporter(RXmlExportContext& context) : context_(context) {}

    // Around the text of each header and footer. The record must stay until the second call.
    void BeginHeaderFooter(HeaderFooterKind kind, const msxml2003::RXmlSectPr& section);
    void EndHeaderFooter() { waiting_section_ = nullptr; }

    // Before the runs of any paragraph. True when a caption is now open, for the runs to go into.
    bool BeginParagraph();
    void EndGenkoCaption();

private:
    RXmlExportContext& context_;
    const msxml2003::RXmlSectPr* waiting_section_ = nullptr;  // set while the next paragraph is to be a caption
    bool in_header_ = false;
    bool header_done_ = false;
    bool footer_done_ = false;
};

}  // namespace wordml
