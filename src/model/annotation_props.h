// What the range objects of bookmarks hold as their data: a small bag.
#pragma once

#include "model/property_bag.h"
#include "runtime/wstr.h"

namespace wordml {

inline constexpr BlockProp<WStr> BookmarkProp_Name{0xF0000001};
inline constexpr IntProp BookmarkProp_Id{0xE0000003};
inline constexpr PropBagSchema BookmarkPropSchema{.count = 4};

}  // namespace wordml
