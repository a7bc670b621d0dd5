#include "host/text/story.h"

#include <algorithm>

namespace wordml::host {

Story::Story(StoryKind kind, Cp start, BagPtr guard_run, BagPtr guard_paragraph, BagPtr section)
    : runs(1, std::move(guard_run)),
      paragraphs(1, std::move(guard_paragraph)),
      sections(1, std::move(section)),
      kind_(kind),
      start_(start),
      back_(1, ch::kParagraphMark) {}

char16_t Story::GetChar(Cp offset) const {
    const auto index = static_cast<size_t>(offset);
    return index < front_.size() ? front_[index] : back_[index - front_.size()];
}

WStr Story::GetText(Range offsets) const {
    WStr text(offsets.length, u' ');
    char16_t* out = text.data();
    Cp part_start = 0;
    for (const std::deque<char16_t>* part : {&front_, &back_}) {
        const auto size = static_cast<Cp>(part->size());
        const Range wanted = Intersect({offsets.start - part_start, offsets.length}, {0, size});
        if (!wanted.IsEmpty()) out = std::copy(part->begin() + wanted.start, part->begin() + wanted.End(), out);
        part_start += size;
    }
    return text;
}

void Story::Insert(Cp offset, WStrView text, const BagPtr& run, bool may_join) {
    const auto length = static_cast<Cp>(text.size());
    MoveGap(offset);
    front_.insert(front_.end(), text.begin(), text.end());

    const size_t next = runs.SplitAt(offset);
    if (may_join && runs[next - 1] == run) {
        runs.Grow(next - 1, length);
    } else {
        runs.Insert(next, length, run);
    }
    paragraphs.Grow(paragraphs.IndexAt(offset), length);
    sections.Grow(sections.IndexAt(offset), length);
}

void Story::Erase(Range offsets) {
    MoveGap(offsets.End());
    front_.resize(offsets.start);
    runs.SplitAt(offsets.start);
    runs.Erase(offsets);
    paragraphs.Erase(offsets);
    sections.Erase(offsets);
}

void Story::MoveGap(Cp offset) {
    const Cp forward = offset - static_cast<Cp>(front_.size());
    if (forward > 0) {
        front_.insert(front_.end(), back_.begin(), back_.begin() + forward);
        back_.erase(back_.begin(), back_.begin() + forward);
    } else if (forward < 0) {
        back_.insert(back_.begin(), front_.end() + forward, front_.end());
        front_.resize(offset);
    }
}

}  // namespace wordml::host
