// Whether a style in the file says the same as one that the host has.
#pragma once

#include "hostapi/style_sheet.h"

namespace wordml {

// The same own properties, whatever the parents.
bool PropBagEqual(const BagPtr& a, const BagPtr& b);

// A definition that lacks either kind of properties is taken to agree with any style.
bool ParagraphStyleDiffers(const IRStyle& style, const BagPtr& paragraph, const BagPtr& run);

// Whether a built-in style is still as the application defines it.
bool EqualsAppDefinition(const IRStyle& style, const IRAppStyleDefaults& defaults);

}  // namespace wordml
