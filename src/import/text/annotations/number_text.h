// The w:original of a numbering change: the number that a paragraph had, as in "%1:3:0:.%2:1:4:)".
#pragma once

#include "model/numbering_change.h"

namespace wordml {

// "%d" is the placeholder of level d; the two ":n" groups behind it are that level's number and its format. A single
// character is a bullet, and an empty text changes nothing.
void ParseNumberText(WStrView original, TxAutoNumXst& record);

}  // namespace wordml
