// Fit text. The format says only which width a range is to fill; a host needs the character scale and spacing that do
// it.
#pragma once

#include <vector>

#include "import/core/filters/filtered_iterator.h"
#include "import/fittext/fit.h"

namespace wordml {

class IRSettings;

class RFitTextLayout {
public:
    explicit RFitTextLayout(IRDocument& document);

    // The range must lie within one story. An id of 0 is replaced by a fresh one. A range of which the view shows
    // nothing stays as it is.
    void LayoutRange(Range range, int32_t width, int32_t id);

    void MarkLaidOut();

private:
    struct Measured {
        std::vector<RFitTextGlyph> glyphs;
        Range last_character;  // two units long for a surrogate pair
    };

    Measured Measure(Range range);
    void MeasureRun(Cp start, WStrView text, const BagPtr& run, Measured& measured);
    bool IsRunHidden(const BagPtr& run) const;
    void Adjust(std::span<RFitTextGlyph> glyphs, const BagPtr& paragraph);
    bool AreSpacesHalved();
    void ApplyRunProperties(Range range, std::optional<int32_t> scale, int32_t spacing);

    IRSettings& settings_;
    RevisionMode revision_mode_;
    RFilteredIteratorSource source_;
    FitTextFonts fonts_;
    std::optional<bool> are_spaces_halved_;
};

}  // namespace wordml
