// The ids of a document's settings.
#pragma once

#include "model/font.h"
#include "model/property_bag.h"

namespace wordml {

inline constexpr PlainProp<FontHint> DocSetting_DefaultFontsHint{0xE002001D};

const PropBagSchema& GetDocSettingsSchema();

}  // namespace wordml
