// The colour scheme of a document that has a theme.
#pragma once

#include <cstdint>

#include "hostapi/document.h"

namespace wordml {

class IRTheme : public IRService<ServiceId::Theme> {
public:
    // As RRGGBB.
    virtual uint32_t InterpretScheme(int16_t scheme_index) const = 0;
};

}  // namespace wordml
