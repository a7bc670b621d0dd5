// The font link of the in-memory document. It names no font, since that would join the document's font table, and the
// saved list of fonts would depend on the machine.
#pragma once

#include "hostapi/font_link.h"

namespace wordml::host {

class FontLink final : public IRFontLink {
public:
    std::optional<WStr> GetLinkedFontName(char32_t) const override { return std::nullopt; }
};

}  // namespace wordml::host
