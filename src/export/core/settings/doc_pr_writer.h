// Writes w:docPr: the settings of the document, of its view and of its protection, and those that the host keeps in the
// first section.
#pragma once

#include "export/core/xml_writer.h"
#include "hostapi/settings.h"

namespace wordml {

class RXmlExportContext;

class RXmlDocPrWriter {
public:
    explicit RXmlDocPrWriter(RXmlExportContext& context);

    // Nothing for a document without settings.
    void Write();

private:
    void WriteView();
    void WriteBookFold();
    void WriteProtection();
    void WriteSwitches();
    void WriteDrawingGrid();
    void WriteLineBreakRules();
    void WritePageLayout();
    void WriteNotes();
    void WriteSeparatorNotes(RXmlWriter::Name element);
    void WriteCompat();

    void WriteFlag(RXmlWriter::Name element, bool on);

    IRDocument& document_;
    RXmlWriter& writer_;
    const IRSettings* settings_;
    BagPtr first_section_;
};

}  // namespace wordml
