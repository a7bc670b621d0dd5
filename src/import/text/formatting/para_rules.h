// The children of w:pPr that say a value outright, and need nothing of the document.
#pragma once

#include "import/text/formatting/property_rules.h"

namespace wordml {

struct FrameProps;

// Null for any other element.
PropertyReader FindParaRule(Token element);

// What a style's w:ind says beyond a paragraph's.
void ReadStyleIndents(const XmlRoAttr& ind, BagPtr& paragraph);

void ReadFrame(const XmlRoAttr& frame_pr, FrameProps& frame);

}  // namespace wordml
