// The children of w:rPr that say a value outright, and need nothing of the document.
#pragma once

#include "import/text/formatting/property_rules.h"

namespace wordml {

// Null for any other element.
PropertyReader FindRunRule(Token element);

}  // namespace wordml
