// What the range objects of bookmarks hold as their data: a small bag.
#pragma once

#include "model/property_bag.h"
#include "runtime/wstr.h"

namespace wordml {

inline constexpr BlockProp<WStr> BookmarkProp_Name{0xF0000001};
inline constexpr IntProp BookmarkProp_Id{0xE0000003};
// Of a bookmark of table columns, as the file numbers them from 0; either may be missing.
inline constexpr IntProp BookmarkProp_FirstColumn{0xE0000004};
inline constexpr IntProp BookmarkProp_LastColumn{0xE0000005};
inline constexpr PropBagSchema BookmarkPropSchema{.count = 6};

}  // namespace wordml
