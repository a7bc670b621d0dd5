// Dates as the format writes them: ISO 8601, to the second.
#pragma once

#include <optional>
#include <string>

#include "runtime/ole_date.h"
#include "runtime/wstr.h"

namespace wordml {

enum class TimeZone : bool { AsWritten, Local };

// The date is taken to be UTC. One that has no calendar form, such as 0.0, gives "1899-12-31T00:00:00Z".
std::string FormatXmlDateTime(OleDate date);

// The same for a date in local time, which is brought to UTC by the offset that held on that date.
std::string FormatFileTime(OleDate local_date);

// Nothing for text that is not a date.
std::optional<OleDate> ParseXmlDateTime(WStrView text, TimeZone zone);

// An editing time as the host keeps it: the start of 1900 plus the minutes.
OleDate OleDateFromMinutes(uint32_t minutes);
uint32_t MinutesFromOleDate(OleDate date);

}  // namespace wordml
