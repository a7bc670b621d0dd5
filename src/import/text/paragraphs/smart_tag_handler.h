// Smart tags, which a word processor wraps around the names, places and dates that it recognises.
#pragma once

#include "import/core/custom_xml_handler.h"

namespace wordml {

// A tag leaves no trace, as the element of a custom schema does: its children, and those of the tags inside it, are
// read as the children of its parent.
using RXmlSmartTagHandler = RXmlCustomXmlHandler;

}  // namespace wordml
