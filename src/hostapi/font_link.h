// The fonts that a host falls back on.
#pragma once

#include <optional>

#include "hostapi/document.h"
#include "runtime/wstr.h"

namespace wordml {

class IRFontLink : public IRService<ServiceId::FontLink> {
public:
    // The face in which to show a character that its own font lacks.
    virtual std::optional<WStr> GetLinkedFontName(char32_t character) const = 0;
};

}  // namespace wordml
