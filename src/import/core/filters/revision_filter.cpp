/*
 * Walks the wrapped iterator over shown runs and joins paragraphs whose separating mark is hidden.
 * Searches run on clones, and position_ and the wrapped iterator are moved together once a run is
 * found. The flags at_start_ and past_end_ remember a move that found nothing, and merged_ keeps
 * the last joined paragraph until the limits change.
 */
#include "import/core/filters/revision_filter.h"

#include <algorithm>

#include "model/span_props.h"

namespace wordml {

void RReadIteratorRevFilter::MoveTo(Cp position) {
    wrapped_->MoveTo(position);
    position_ = position;
    at_start_ = false;
    past_end_ = false;
    // A hidden target moves on to the next shown run. If there is none, the position stays where
    // it was asked for and past_end_ is set.
    if (IsHidden(*wrapped_)) NextRun();
}

bool RReadIteratorRevFilter::Prev(Unit unit) {
    // From the end, the search starts at the end of the bounds, so that going back reaches the
    // last shown unit instead of skipping it.
    const Cp before = IsAtEnd(unit) ? GetBounds().End() : GetRange(unit, Clip::ToLimits).start;
    const auto run = FindPreviousRun(before);
    at_start_ = !run;
    if (run) MoveTo(unit == Unit::Run ? *run : Intersect(GetMergedParagraph(*run), GetBounds()).start);
    return run.has_value();
}

Range RReadIteratorRevFilter::GetRange(Unit unit, Clip clip) {
    if (unit == Unit::Run) return wrapped_->GetRange(unit, clip);
    const Range paragraph = GetMergedParagraph(position_);
    return clip == Clip::ToLimits ? Intersect(paragraph, GetBounds()) : paragraph;
}

BagPtr RReadIteratorRevFilter::GetProperties(Unit unit, Resolve resolve) {
    if (unit == Unit::Run) return wrapped_->GetProperties(unit, resolve);
    const auto mark = wrapped_->Clone();
    // The last character of the joined range is the mark whose properties count. A clone goes
    // there, so this iterator keeps its place.
    mark->MoveTo(GetMergedParagraph(position_).End() - 1);
    return mark->GetProperties(unit, resolve);
}

WStr RReadIteratorRevFilter::GetText(Cp count) {
    WStr text;
    // A copy does the reading. For a count of 10 over a shown run of 4, a hidden one of 3 and a
    // shown one of 8, it takes 4 characters and then 6. The first run counts from the current
    // position, not from the run's start.
    for (RReadIteratorRevFilter reader(*this); count > 0 && !reader.IsAtEnd(Unit::Run); reader.NextRun()) {
        const Cp length = std::min(count, reader.GetRange(Unit::Run, Clip::ToLimits).End() - reader.position_);
        text += reader.wrapped_->GetText(length);
        count -= length;
    }
    return text;
}

void RReadIteratorRevFilter::SetLimits(Range limits) {
    wrapped_->SetLimits(limits);
    // Joining stops at the bounds, so a range found under the old limits may be wrong under the
    // new ones.
    merged_ = {};
    MoveTo(limits.Contains(position_) ? position_ : limits.start);
}

bool RReadIteratorRevFilter::IsHidden(IRReadIterator& iterator) const {
    if (condition_.mode != RevisionMode::HideDeleted) return false;
    const BagPtr run = iterator.GetProperties(Unit::Run);
    const RevisionMarks* marks = PropBagFind(run, SpanProp_RevisionMarks);
    return marks && (condition_.view == RevisionView::Final ? marks->deletion : marks->insertion).IsSet();
}

bool RReadIteratorRevFilter::NextRun() {
    return NextShownRun(*wrapped_->Clone());
}

bool RReadIteratorRevFilter::NextParagraph() {
    if (IsAtEnd(Unit::Paragraph)) return false;
    const auto probe = wrapped_->Clone();
    // Starting from the last character of the joined paragraph, the next shown run is one beyond
    // it.
    probe->MoveTo(GetRange(Unit::Paragraph, Clip::ToLimits).End() - 1);
    return NextShownRun(*probe);
}

// The probe looks ahead, so that a filter that finds nothing more to show still answers for its last unit, as the
// host's iterator does after the Next that failed.
bool RReadIteratorRevFilter::NextShownRun(IRReadIterator& probe) {
    do {
        if (!probe.Next(Unit::Run)) {
            past_end_ = true;
            return false;
        }
    } while (IsHidden(probe));
    position_ = probe.GetRange(Unit::Run).start;
    wrapped_->MoveTo(position_);
    at_start_ = false;
    return true;
}

std::optional<Cp> RReadIteratorRevFilter::FindPreviousRun(Cp before) const {
    const auto probe = wrapped_->Clone();
    // Each round moves before to the start of the run just tested, so the search steps back run by
    // run until one is shown or the start of the bounds is reached.
    while (before > GetBounds().start) {
        probe->MoveTo(before - 1);
        before = probe->GetRange(Unit::Run, Clip::ToLimits).start;
        if (!IsHidden(*probe)) return before;
    }
    return std::nullopt;
}

Range RReadIteratorRevFilter::GetMergedParagraph(Cp position) {
    if (merged_.Contains(position)) return merged_;
    const auto probe = wrapped_->Clone();
    const auto at = [&](Cp place) -> IRReadIterator& {
        probe->MoveTo(place);
        return *probe;
    };
    // Grows backwards while the mark before the start is hidden, and forwards while its own last
    // mark is. With paragraphs 0 to 5 and 5 to 9 and the mark at 4 hidden, positions 2 and 6 both
    // give 0 to 9.
    const Range own = at(position).GetRange(Unit::Paragraph);
    Cp start = own.start;
    Cp end = own.End();
    while (start > GetBounds().start && IsHidden(at(start - 1))) start = probe->GetRange(Unit::Paragraph).start;
    while (end < GetBounds().End() && IsHidden(at(end - 1))) end = at(end).GetRange(Unit::Paragraph).End();
    return merged_ = Range::Between(start, end);
}

}  // namespace wordml
