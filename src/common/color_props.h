// The colours that a run or a paragraph has when nothing sets them.
#pragma once

#include "model/property_bag.h"

namespace wordml {

void SetDefaultParaColorProps(BagPtr& paragraph);
void SetDefaultRunColorProps(BagPtr& run);

}  // namespace wordml
