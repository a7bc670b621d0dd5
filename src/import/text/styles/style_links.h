// Gives the host's styles their bases and next styles, once all of them are known.
#pragma once

#include "hostapi/style_sheet.h"

namespace wordml {

class RXmlStyleContext;

// A reference to a style of another type, or to none, is ignored, and so is a base that would close a ring.
void ResolveStyleLinks(const RXmlStyleContext& styles, StyleType type);

}  // namespace wordml
