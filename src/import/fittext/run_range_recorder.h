// Notes the text that each run with a w:fitText covers, to have it laid out when all text is in place.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/text.h"

namespace wordml {

class IRDocument;
class IRStoryTable;
class IRTextUpdateSwitch;

// Its range counts from the start of its story, which moves while earlier stories grow.
struct RXmlFitTextRun {
    Range range;
    int32_t width = 0;
    int32_t id = 0;

    // Takes in a run of the same id, also of none, that touches this one. The width stays.
    bool Merge(const RXmlFitTextRun& other);
};

class RXmlRunRangeRecorder {
public:
    explicit RXmlRunRangeRecorder(IRDocument& document);

    // A run that is still open in the story is dropped.
    void BeginRun(StoryKind story, Cp position, int32_t width, int32_t id);

    // Does nothing when no run is open in the story.
    void EndRun(StoryKind story, Cp position);

    void Flush();

private:
    struct StoryRuns {
        std::optional<RXmlFitTextRun> open;
        std::vector<RXmlFitTextRun> filed;
    };

    StoryRuns& RunsOf(StoryKind story) { return runs_[static_cast<size_t>(story)]; }
    Cp StoryStart(StoryKind story) const;
    void HandOver();

    IRDocument& document_;
    const IRStoryTable& stories_;
    IRTextUpdateSwitch* update_switch_;
    std::array<StoryRuns, kStoryCount> runs_;
};

}  // namespace wordml
