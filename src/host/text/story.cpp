#include "host/text/story.h"

#include <algorithm>

namespace wordml::host {
namespace {

void MoveReversed(WStr& from, WStr& to, size_t count) {
    to.append(from.rbegin(), from.rbegin() + static_cast<ptrdiff_t>(count));
    from.resize(from.size() - count);
}

}  // namespace

Story::Story(StoryKind kind, Cp start, BagPtr guard_run, BagPtr guard_paragraph, BagPtr section)
    : runs(1, {std::move(guard_run), true}),
      paragraphs(1, std::move(guard_paragraph)),
      sections(1, std::move(section)),
      kind_(kind),
      start_(start),
      back_(1, ch::kParagraphMark) {}

WStr Story::GetText(Range offsets) const {
    const auto gap = static_cast<Cp>(front_.size());
    WStr text(front_, std::min(offsets.start, gap), offsets.length);
    if (const Range behind = Intersect(offsets, Range::Between(gap, GetSize())); !behind.IsEmpty()) {
        text.append(back_.rbegin() + (behind.start - gap), back_.rbegin() + (behind.End() - gap));
    }
    return text;
}

void Story::Insert(Cp offset, WStrView text, Run run) {
    const auto length = static_cast<Cp>(text.size());
    MoveGap(offset);
    front_ += text;

    const size_t next = runs.SplitAt(offset);
    if (next > 0 && !run.is_solitary && !runs[next - 1].is_solitary && runs[next - 1].properties == run.properties) {
        runs.Grow(next - 1, length);
    } else {
        runs.Insert(next, length, std::move(run));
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
    const auto gap = static_cast<size_t>(offset);
    if (gap < front_.size()) MoveReversed(front_, back_, front_.size() - gap);
    if (gap > front_.size()) MoveReversed(back_, front_, gap - front_.size());
}

}  // namespace wordml::host
