// The ids of a view's settings.
#pragma once

#include "model/property_bag.h"

namespace wordml {

// Whether the view shows the text as it is after its tracked changes, or as it was before them.
enum class RevisionView { Final, Original };

// Which tracked text is left out of the line. Any other value shows it all.
enum class RevisionMode { HideDeleted, HideInserted };

inline constexpr PlainProp<RevisionMode> ViewSetting_RevisionMode{0xE0030006};
inline constexpr PlainProp<RevisionView> ViewSetting_RevisionView{0xE003000F};

const PropBagSchema& GetViewSettingsSchema();

}  // namespace wordml
