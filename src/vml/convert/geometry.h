// The geometry of a custom shape as VML: its path, formulas, handles and text rectangle.
#pragma once

#include "vml/convert/property_source.h"

namespace wordml::vml {

// Adds the `path` attribute and the children.
void AddGeometry(RVmlElement& shape, const PropertySource& source);

}  // namespace wordml::vml
