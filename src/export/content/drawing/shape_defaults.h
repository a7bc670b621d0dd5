// Writes w:shapeDefaults: the look that new shapes take.
#pragma once

namespace wordml {

class RXmlExportContext;

// Writes nothing for a document that sets no default.
void ExportShapeDefaults(RXmlExportContext& context);

}  // namespace wordml
