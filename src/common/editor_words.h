// The words for the groups to which an editing permission can be given.
#pragma once

#include "model/author.h"
#include "model/enum_name_map.h"

namespace wordml {

inline constexpr auto kEditorGroups = LoadEnumTable<Editor>(
    {
        {"everyone", Editor::Everyone},
        {"administrators", Editor::Administrators},
        {"contributors", Editor::Contributors},
        {"owners", Editor::Owners},
        {"editors", Editor::Editors},
        {"current", Editor::Current},
        {"none", Editor::None},
    },
    Editor::Everyone);

}  // namespace wordml
