// Writes w:mailMerge.
#pragma once

#include "export/core/xml_writer.h"
#include "hostapi/settings.h"

namespace wordml {

// Nothing for a document that is no mail merge's.
void WriteMailMerge(RXmlWriter& writer, const IRSettings& settings);

}  // namespace wordml
