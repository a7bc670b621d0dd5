// The run formatting that text takes on when it is put into a document that has content.
#pragma once

#include "model/property_bag.h"
#include "model/text.h"

namespace wordml {

class IRDocument;

// That of the character before the position, or of the one at it when a paragraph starts there. Never null.
BagPtr GetFilteredRunPropsAt(Cp position, IRDocument& document);

}  // namespace wordml
