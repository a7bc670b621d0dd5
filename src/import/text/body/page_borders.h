// Reading the borders of a page, which may be lines or rows of pictures.
#pragma once

#include "model/property_bag.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// The children of w:pgBorders.
void ReadPageBorderSides(const XmlRoAttr& borders, BagPtr& section);

}  // namespace wordml
