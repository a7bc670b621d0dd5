// The people who revise, comment on and may edit a document.
#pragma once

#include <cstdint>

#include "runtime/wstr.h"

namespace wordml {

// A place in the document's author table.
using AuthorId = int32_t;

struct AuthorRecord {
    WStr name;
    WStr initials;
};

// Who may edit a range of a protected document: one of these groups or, from 0 up, the author of that id.
enum class Editor : int32_t {
    Everyone = -1,
    Administrators = -2,
    Contributors = -3,
    Owners = -4,
    Editors = -5,
    Current = -6,
    None = -7,
};

}  // namespace wordml
