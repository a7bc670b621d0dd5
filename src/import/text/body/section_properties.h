// Reading the properties of a section.
#pragma once

#include "model/property_bag.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// The page that is usual where the user's language is spoken.
BagPtr CreateLanguageSectionProps();

// One simple child of w:sectPr. What it does not state stays as it is.
void ReadSectionProperty(Token token, const XmlRoAttr& element, BagPtr& section);

}  // namespace wordml
