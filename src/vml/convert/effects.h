// The children of a shape that give it effects. Each is empty when there is nothing to say.
#pragma once

#include "vml/convert/property_source.h"

namespace wordml::vml {

RVmlElement ConvertShadow(const PropertySource& source);
RVmlElement ConvertExtrusion(const PropertySource& source);
RVmlElement ConvertTextPath(const PropertySource& source);

}  // namespace wordml::vml
