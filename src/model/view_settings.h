// The ids of a view's settings.
#pragma once

#include "model/property_bag.h"

namespace wordml {

// Whether the view shows the text as it is after its tracked changes, or as it was before them.
enum class RevisionView { Final, Original };

inline constexpr IntProp ViewSetting_RevisionMode{0xE0030006};  // 0: what the revision view leaves out is hidden
inline constexpr PlainProp<RevisionView> ViewSetting_RevisionView{0xE003000F};

const PropBagSchema& GetViewSettingsSchema();

}  // namespace wordml
