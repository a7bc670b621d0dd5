// The font link of the in-memory document: the face that Fontconfig substitutes for a character, as a word processor
// on this machine would show it. A face that fit text measures with joins the document's font table.
#pragma once

#include "hostapi/font_link.h"
#include "runtime/font_metrics.h"

namespace wordml::host {

class FontLink final : public IRFontLink {
public:
    std::optional<WStr> GetLinkedFontName(char32_t character) const override { return FindFallbackFamily(character); }
};

}  // namespace wordml::host
