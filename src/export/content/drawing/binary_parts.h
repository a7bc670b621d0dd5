// Writes w:binData: the bytes of pictures, controls and objects, under the names by which they are referred to.
#pragma once

#include <span>

#include "vml/shape.h"

namespace wordml {

class RXmlExportContext;
class RXmlWriter;

// In lines of 76 characters, as the format's schema wants them.
void WriteBinaryPart(WStrView name, ByteView bytes, RXmlWriter& writer);

// Those that this export has not written yet.
void WritePictureParts(std::span<const vml::RVMLBlipData* const> parts, RXmlExportContext& context);

}  // namespace wordml
