// OLE objects and controls: what their VML shapes must know of them, and the elements that follow those shapes.
#pragma once

#include "runtime/compound_storage.h"
#include "vml/shape.h"

namespace wordml {

class IREmbeddedObject;
class IRShape;
class RXmlExportContext;

namespace vml {
class RIOMediaPool;
}

// A package with data counts as embedded, even one that the host calls a link.
bool IsLinkedObject(const IREmbeddedObject& object);

// A control's compound file as it is saved, in its own part and in the document's OLE data alike, so that a file read
// again gives the same storage. The control must have a storage.
Bytes MakeControlFile(const IREmbeddedObject& control);

// The object's `ObjectID`, which is the name of its stream in the document's OLE data.
WStr GetObjectStreamName(const IREmbeddedObject& object);

// Each leaves a shape that shows no such thing alone.
void PrepareOleData(const IRShape& shape, vml::RVmlShape& vml_shape);
void PrepareControl(IRShape& shape, vml::RVmlShape& vml_shape, vml::RIOMediaPool& pool);

// w:ocx for a control, o:OLEObject for an object and for each object in a group. A control in a group gets nothing.
void WriteEmbeddedObjects(const vml::RVmlShape& shape, RXmlExportContext& context);

}  // namespace wordml
