// The embedded objects of a document as a whole: what the root says of them, and w:docOleData, which holds them.
#pragma once

#include "model/text.h"
#include "runtime/bytes.h"

namespace wordml {

class IRDocument;
class RXmlExportContext;

struct EmbeddedObjectsPresent {
    bool objects = false;  // links do not count
    bool controls = false;
};

EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document);

// Only those of the shapes that are anchored in the range.
EmbeddedObjectsPresent ScanEmbeddedObjects(IRDocument& document, Range range);

// A compound file as the document's OLE data holds it again, such as that of a control for its own part.
Bytes UnpackFile(ByteView packed);

class RXmlDocOleDataExporter {
public:
    explicit RXmlDocOleDataExporter(RXmlExportContext& context) : context_(context) {}

    // Also gives every object its number, so it must come before the body.
    void Write();

private:
    RXmlExportContext& context_;
};

}  // namespace wordml
