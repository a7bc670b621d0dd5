// The state of one export, which every writer is given.
#pragma once

#include <memory>

#include "export/core/xml_writer.h"
#include "hostapi/document.h"

namespace wordml {

class RXmlFontList;

// Nearly every file of the export includes this header, so each topic's state is a class of its own that is only
// declared here and held through a pointer.
class RXmlExportContext {
public:
    RXmlExportContext(RefPtr<IStream> output, IRDocument& document);
    ~RXmlExportContext();

    // Writes the whole document. A failure throws.
    void Run();

    IRDocument& GetDocument() const { return document_; }

    // Ask anew for each part: the middle of the document goes to another writer than its head.
    RXmlWriter& GetWriter() { return main_writer_; }

    const RXmlFontList& GetFontList() const { return *font_list_; }

private:
    IRDocument& document_;
    RMsXml2003Writer main_writer_;
    std::unique_ptr<RXmlFontList> font_list_;
};

}  // namespace wordml
