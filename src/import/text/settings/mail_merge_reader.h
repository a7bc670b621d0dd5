// w:mailMerge. Its paths and queries are kept as text, and never opened or run.
#pragma once

#include "hostapi/settings.h"
#include "xmlfx/attr_set.h"

namespace wordml {

void ReadMailMerge(const XmlRoAttr& mail_merge, IRSettings& settings);

}  // namespace wordml
