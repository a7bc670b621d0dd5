/*
 * Keeps the characters and the three span lists of a story at the same length: each insertion and
 * each deletion goes through all four.
 */
#include "host/text/story.h"

namespace wordml::host {

Story::Story(StoryKind kind, Cp start, BagPtr guard_run, BagPtr guard_paragraph, BagPtr section)
    : runs(1, std::move(guard_run)),
      paragraphs(1, std::move(guard_paragraph)),
      sections(1, std::move(section)),
      kind_(kind),
      start_(start),
      text_(ch::kParagraphMark) {}

char16_t Story::GetChar(Cp offset) const {
    return text_.At(offset);
}

WStr Story::GetText(Range offsets) const {
    WStr text(offsets.length, u' ');
    text_.CopyOut(offsets, text.data());
    return text;
}

void Story::Insert(Cp offset, WStrView text, const BagPtr& run, bool may_join) {
    const auto length = static_cast<Cp>(text.size());
    text_.Insert(offset, text);

    const size_t next = runs.SplitAt(offset);
    // At offset 0 there is no run before, so may_join must be false there.
    if (may_join && runs[next - 1] == run) {
        runs.Grow(next - 1, length);
    } else {
        runs.Insert(next, length, run);
    }
    paragraphs.Grow(paragraphs.IndexAt(offset), length);
    sections.Grow(sections.IndexAt(offset), length);
}

void Story::Erase(Range offsets) {
    text_.Erase(offsets);
    // Keeps the rest of a run that is cut from joining the next. With runs 0 to 5 and 5 to 10,
    // erasing 3 to 7 would otherwise give characters 0 to 3 the second run's bag. Paragraphs and
    // sections are meant to join that way.
    runs.SplitAt(offsets.start);
    runs.Erase(offsets);
    paragraphs.Erase(offsets);
    sections.Erase(offsets);
}

}  // namespace wordml::host
