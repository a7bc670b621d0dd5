// Reading the properties of a section.
#pragma once

#include "model/property_bag.h"
#include "xmlfx/attr_set.h"

namespace wordml {

// Where a tracked change gives the original properties, the host takes from them what the current ones leave out. What
// the file leaves out is the default, so that it is stated.
void StateWhatOnlyTheOriginalStates(BagPtr& section, const BagPtr& original);

// One child of w:footnotePr or w:endnotePr, in w:sectPr or in w:docPr.
void ReadNoteProperty(Token note_pr, Token token, const XmlRoAttr& element, BagPtr& section);

// One simple child of w:sectPr. What it does not state stays as it is.
void ReadSectionProperty(Token token, const XmlRoAttr& element, BagPtr& section);

}  // namespace wordml
