// Translates the anchor of a host's shape into the anchor record and the style of its VML shape.
#pragma once

#include "vml/shape.h"

namespace wordml {

class IRDocument;
class IRShape;

// Does nothing for a shape that has no anchor of its own.
void InterpretShapeAnchor(IRShape& shape, IRDocument& document, vml::RVmlShape& vml_shape);

}  // namespace wordml
