/*
 * Walks a story by runs or paragraphs, looking up the span at the current offset at each call.
 * Next stays on the last unit when it finds no further one and only sets a flag, which Prev and
 * MoveTo clear.
 */
#include "host/text/story_iterator.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace wordml::host {
namespace {

BagPtr WithInherited(const BagPtr& bag) {
    BagPtr resolved = bag;
    // The nearest style comes first and only missing properties are filled in, so a nearer value
    // wins over one further up.
    for (const IRPropParent* style = PropBagGetParent(bag); style; style = PropBagGetParent(style->GetProperties())) {
        PropBagMergeMissing(style->GetProperties(), resolved);
    }
    return resolved;
}

}  // namespace

void StoryIterator::MoveTo(Cp position) {
    // Clamped to the story and not to the limits, so the offset may lie outside them.
    offset_ = std::clamp(SaturatingSub(position, story_->GetStart()), 0, story_->GetSize());
    passed_last_ = false;
}

bool StoryIterator::Next(Unit unit) {
    const Cp next = Current(unit).End();
    passed_last_ = passed_last_ || next >= limits_.End();
    if (!passed_last_) offset_ = next;
    return !passed_last_;
}

bool StoryIterator::Prev(Unit unit) {
    // With limits 0 to 10 and a last unit from 6 to 10, stepping back from the end looks up offset
    // 9 and lands on 6.
    const Cp start = IsAtEnd(unit) ? limits_.End() : Current(unit).start;
    if (start <= limits_.start) return false;
    offset_ = std::max(UnitAt(unit, start - 1).start, limits_.start);
    passed_last_ = false;
    return true;
}

Range StoryIterator::GetRange(Unit unit, Clip clip) {
    return story_->ToAbsolute(clip == Clip::ToLimits ? Intersect(Current(unit), limits_) : Current(unit));
}

BagPtr StoryIterator::GetProperties(Unit unit, Resolve resolve) {
    const BagPtr& bag = SpansOf(unit)[SpansOf(unit).IndexAt(offset_)];
    return resolve == Resolve::Inherited ? WithInherited(bag) : bag;
}

WStr StoryIterator::GetText(Cp count) {
    // The limits do not count here: the text may run on to the story's end, guard mark included.
    return story_->GetText({offset_, std::clamp(count, 0, std::max(story_->GetSize() - offset_, 0))});
}

void StoryIterator::SetLimits(Range limits) {
    // Taken before the story changes, since the offset means nothing in another one.
    const Cp position = story_->GetStart() + offset_;
    if (const Story* story = stories_.Find(limits.start)) story_ = story;
    limits_ = story_->ToOffsets(limits);
    MoveTo(limits.Contains(position) ? position : limits.start);
}

Range StoryIterator::UnitAt(Unit unit, Cp offset) const {
    return SpansOf(unit).RangeOf(SpansOf(unit).IndexAt(offset));
}

}  // namespace wordml::host
