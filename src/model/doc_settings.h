// The ids of a document's settings.
#pragma once

#include "model/font.h"
#include "model/property_bag.h"

namespace wordml {

inline constexpr PlainProp<FontHint> DocSetting_DefaultFontsHint{0xE002001D};
inline constexpr BoolProp DocSetting_HasFitText{0xE00200CC};

const PropBagSchema& GetDocSettingsSchema();

}  // namespace wordml
