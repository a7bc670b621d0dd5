// What the range objects of bookmarks and notes hold as their data: a small bag.
#pragma once

#include "model/property_bag.h"
#include "runtime/wstr.h"

namespace wordml {

class IRRangeObject;

inline constexpr BlockProp<WStr> BookmarkProp_Name{0xF0000001};
inline constexpr IntProp BookmarkProp_Id{0xE0000003};
inline constexpr PropBagSchema BookmarkPropSchema{.count = 4};

// A note's reference and its text name each other. The link does not own, or neither could ever be freed.
inline constexpr PlainProp<IRRangeObject*> NoteProp_Link{0xE0000001};
inline constexpr BoolProp NoteProp_SuppressRef{0xE0000002};  // the note has a mark of its own instead of a number
inline constexpr PropBagSchema NotePropSchema{.count = 3};

}  // namespace wordml
