// The colours of a document's theme, tinted or shaded.
#pragma once

#include "model/color.h"

namespace wordml {

class IRDocument;

// 0 for no record, and a plain record's value as it is. A scheme colour is always opaque.
Color ResolveSchemeColor(const RXmlColorRecord* record, IRDocument& document);

}  // namespace wordml
