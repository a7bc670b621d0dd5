// From the fonts that runs name to the metrics that their characters are measured with.
#pragma once

#include <map>

#include "model/font.h"
#include "runtime/font_metrics.h"

namespace wordml {

class IRDefaultFonts;
class IRDocument;
class IRFontLink;
class IRFontTable;

class FitTextFonts {
public:
    struct Match {
        const FontMetrics* metrics = nullptr;
        std::optional<GlyphMetrics> glyph;
    };

    explicit FitTextFonts(IRDocument& document);

    // A linked font stands in for one that lacks the character, if it has it. Either may join the font table.
    Match LookupGlyph(FontIndex font, FontStyle style, char32_t character);

    bool IsDefaultFontCjk();

private:
    Match LookupInFont(FontIndex font, FontStyle style, char32_t character);
    FontIndex ResolveFont(FontIndex font);

    IRFontTable& table_;
    const IRDefaultFonts* defaults_;
    const IRFontLink* link_;
    std::map<std::pair<FontIndex, FontStyle>, const FontMetrics*> metrics_;
};

}  // namespace wordml
