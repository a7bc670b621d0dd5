// How a document's text is divided: into stories, and the main story into sections.
#pragma once

#include <array>
#include <optional>

#include "hostapi/document.h"
#include "model/property_bag.h"
#include "model/text.h"

namespace wordml {

class IRStoryTable : public IRBorrowed {
public:
    // Without the guard mark. A story moves when one before it grows.
    virtual Range GetStoryRange(StoryKind story) const = 0;

    // A guard mark belongs to its story.
    virtual std::optional<StoryKind> GetStoryAt(Cp position) const = 0;
};

enum class HeaderFooterKind { OddHeader, EvenHeader, FirstHeader, OddFooter, EvenFooter, FirstFooter };

// The ranges of a section's own headers and footers; none is inherited from an earlier section.
struct HeaderFooterSet {
    std::array<std::optional<Range>, 6> ranges;

    const std::optional<Range>& GetItem(HeaderFooterKind kind) const { return ranges[static_cast<size_t>(kind)]; }
};

// There is always at least one section. An index must be below the count.
class IRSectionTable : public IRBorrowed {
public:
    virtual int32_t GetCount() const = 0;

    // The last section for a position beyond the main story.
    virtual int32_t GetSectionAt(Cp position) const = 0;

    // With the break that ends the section; the last one stops before the guard mark.
    virtual Range GetSectionRange(int32_t section) const = 0;

    // Only what was stored, and never null.
    virtual BagPtr GetSectionProperties(int32_t section) const = 0;
    virtual void SetSectionProperties(int32_t section, const BagPtr& properties) = 0;

    virtual HeaderFooterSet GetHeaderFooters(int32_t section) const = 0;

    // The break ends a paragraph and a section of the main story.
    virtual Result InsertSectionBreak(Cp position, const BagPtr& run, const BagPtr& paragraph) = 0;
};

class IRTextStructure : public IRService<ServiceId::TextStructure> {
public:
    virtual IRStoryTable& GetStoryTable() = 0;
    virtual IRSectionTable& GetSectionTable() = 0;
};

}  // namespace wordml
