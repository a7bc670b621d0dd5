// The children of a shape that say how it is painted. Each is empty when there is nothing to say.
#pragma once

#include "vml/convert/property_source.h"

namespace wordml::vml {

// What a shape's own attributes can say is left to them: the first colour, the weight, and whether there is a fill.
RVmlElement ConvertFill(PropertySource& source);
RVmlElement ConvertStroke(PropertySource& source);

RVmlElement ConvertImageData(PropertySource& source);

}  // namespace wordml::vml
