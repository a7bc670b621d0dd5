// The formatting of a run or paragraph, completed by what its styles and its list give it.
#pragma once

#include "model/property_bag.h"

namespace wordml {

class IRStyle;

// The run's own properties, over those of its style, over those of its paragraph's. The result has no parent, and each
// of its toggles is on or off.
BagPtr ResolveRunProps(BagPtr run, const IRStyle* para_style);

// With the indents, outline level, tab stops and frame that are in force. The rest is still inherited from the parent.
BagPtr ResolveParaProps(BagPtr paragraph);

}  // namespace wordml
