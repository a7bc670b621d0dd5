// Reading the properties of a section.
#pragma once

#include "model/property_bag.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// The page that is usual where the user's language is spoken.
BagPtr CreateLanguageSectionProps();

// One child of w:footnotePr or w:endnotePr, in w:sectPr or in w:docPr.
void ReadNoteProperty(Token note_pr, Token token, const XmlRoAttr& element, BagPtr& section);

// One simple child of w:sectPr. What it does not state stays as it is.
void ReadSectionProperty(Token token, const XmlRoAttr& element, BagPtr& section);

}  // namespace wordml
