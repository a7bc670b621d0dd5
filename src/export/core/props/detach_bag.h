// The current formatting of a bag that carries a formatting change.
#pragma once

#include "model/property_bag.h"

namespace wordml {

// Such a bag need only hold what the change set, so it is replaced by its former properties with its own laid over
// them. The result has no sub-bag. Any other bag stays as it is.
inline void DetachPropertyBag(BagPtr& bag) {
    BagPtr resolved = PropBagGetSubBag(bag);
    if (!resolved) return;
    PropBagMergeInto(bag, resolved);
    bag = std::move(resolved);
}

}  // namespace wordml
