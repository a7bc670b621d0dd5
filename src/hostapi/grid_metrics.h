// The measure on which a document's character grid is based.
#pragma once

#include <cstdint>

#include "hostapi/document.h"

namespace wordml {

class IRGridMetrics : public IRService<ServiceId::GridMetrics> {
public:
    // In twips: the width of a full-width character of the base font, times the scale.
    virtual int32_t GetBaseCharWidth(double scale) const = 0;
};

}  // namespace wordml
