// Read iterators that show the text as a view does, not as it is stored.
#pragma once

#include "hostapi/text_service.h"
#include "import/core/filters/filter_conditions.h"

namespace wordml {

struct RFilteredIteratorSource {
    IRReadIteratorFactory& text;
    RFilterConditionList conditions;
};

// The host's iterator inside one filter for each condition, the first innermost. Null when the host gives none.
std::unique_ptr<IRReadIterator> CreateFilteredReadIterator(const RFilteredIteratorSource& source, Range limits);

}  // namespace wordml
