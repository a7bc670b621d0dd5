/*
 * Carries out every change of text in one order: the range tables are prepared while the old text
 * stands, then the story changes, then the stories behind it move, and last the receivers shift
 * their ranges. Positions from callers are absolute and are turned into offsets of the story they
 * fall in. A range is cut to the story that it starts in, and changes to properties and deletions
 * also spare its guard mark.
 */
#include "host/text/text_model.h"

#include <limits>

#include "host/text/story_iterator.h"
#include "model/para_props.h"
#include "model/span_props.h"

namespace wordml::host {
namespace {

// Leaves room for sums of a position and a length.
constexpr size_t kMaxDocumentLength = std::numeric_limits<Cp>::max() / 2;

bool StandsForObject(char16_t character) {
    return character == ch::kInlineDrawing || character == ch::kFloatingDrawing || character == ch::kMathObject ||
           character == ch::kMathArgumentEnd;
}

bool EndsParagraph(char16_t character) {
    return character == ch::kParagraphMark || character == ch::kSectionBreak;
}

// Such a character has a run to itself: it does not join the run before it, and text put in behind
// it does not join it.
bool IsSolitary(char16_t character) {
    return StandsForObject(character) || EndsParagraph(character) || character == ch::kNoteReference ||
           character == ch::kCommentMark || (character >= ch::kFieldBegin && character <= ch::kFieldEnd);
}

// The part of the range that may be changed: the guard mark may not.
Range ChangeableOffsets(const Story& story, Range range) {
    return Intersect(story.ToOffsets(range), {0, story.GetGuardOffset()});
}

}  // namespace

std::unique_ptr<IRReadIterator> TextModel::CreateReadIterator(Range limits) {
    const Story* story = stories_.Find(limits.start);
    return story ? std::make_unique<StoryIterator>(stories_, *story, limits) : nullptr;
}

WStr TextModel::GetText(Range range) const {
    const Story* story = stories_.Find(range.start);
    return story ? story->GetText(story->ToOffsets(range)) : WStr();
}

Result TextModel::InsertText(Cp position, WStrView text, const BagPtr& run) {
    // Empty text succeeds at any position, even one outside the document.
    return text.empty() ? Result::Ok : Insert(position, text, Share(run, GetSpanPropSchema()), true);
}

Result TextModel::InsertSpecialChar(Cp position, char16_t character, const BagPtr& run) {
    BagPtr properties = Share(run, GetSpanPropSchema());
    if (StandsForObject(character)) {
        PropBagSet(properties, SpanProp_IsSymbol, true);
        // Setting the property changes the contents, so the bag has to be shared again before a
        // run takes it.
        properties = Share(properties, GetSpanPropSchema());
    }
    const Result result = Insert(position, {&character, 1}, properties, !IsSolitary(character));
    if (Succeeded(result) && EndsParagraph(character)) {
        Story& story = *stories_.Find(position);
        // A mark at offset 4 ends its paragraph at 5. The text behind it starts a new one, and
        // both keep the same bag.
        story.paragraphs.SplitAt(position - story.GetStart() + 1);
    }
    return result;
}

void TextModel::ApplyParaProperties(Range range, const BagPtr& paragraph) {
    Story* story = stories_.Find(range.start);
    if (!story) return;
    const Range offsets = ChangeableOffsets(*story, range);
    SpanList<BagPtr>& paragraphs = story->paragraphs;
    // A paragraph changes only if its mark lies in the range: for one from 0 to 5, {2, 2} does
    // nothing and {4, 1} applies. The last paragraph ends with the guard mark, which the offsets
    // leave out, so the loop stops there at the latest.
    for (size_t i = paragraphs.IndexAt(offsets.start); offsets.Contains(paragraphs.End(i) - 1); ++i) {
        if (paragraphs[i] != paragraph) paragraphs[i] = Share(paragraph, GetParaPropSchema());
    }
}

void TextModel::ApplyProperties(Range range, const BagPtr& run) {
    Story* story = stories_.Find(range.start);
    const Range offsets = story ? ChangeableOffsets(*story, range) : Range();
    if (offsets.IsEmpty()) return;
    // The start is split first, since a split adds a span and would make an index found behind it
    // one too low. In a single run from 0 to 10, the range {3, 4} gives first 1 and end 2.
    const size_t first = story->runs.SplitAt(offsets.start);
    const size_t end = story->runs.SplitAt(offsets.End());
    for (size_t i = first; i < end; ++i) {
        BagPtr merged = story->runs[i];
        PropBagMergeInto(run, merged);
        // Shared like the bags of inserted text, since Insert joins runs only when they hold the
        // same bag.
        story->runs[i] = Share(merged, GetSpanPropSchema());
    }
}

void TextModel::DeleteRange(Range range) {
    Story* story = stories_.Find(range.start);
    // A range that reaches past the story's text is cut before the guard mark, so a deletion never
    // spans two stories.
    const Range offsets = story ? ChangeableOffsets(*story, range) : Range();
    if (offsets.IsEmpty()) return;
    // The offsets are those of the text before it is erased.
    range_tables_.PrepareDeletion(*story, offsets);
    story->Erase(offsets);
    OnChanged(*story, range.start, -offsets.length);
}

const BagPtr& TextModel::Share(const BagPtr& bag, const PropBagSchema& schema) {
    // Null stands for an empty bag of the schema.
    return bag ? bags_.Share(bag) : bags_.Share(PropBagCreate(schema));
}

Result TextModel::Insert(Cp position, WStrView text, const BagPtr& run, bool may_join) {
    // The guard mark's position belongs to the story, so appending works there, while the position
    // behind the last story finds none.
    Story* story = stories_.Find(position);
    if (!story) return Result::InvalidArgument;
    // Compared by subtraction, so that a huge size cannot overflow a sum. It comes before anything
    // is touched, so a throw leaves the document as it was, and the cast of the size below cannot
    // lose digits.
    if (text.size() > kMaxDocumentLength - stories_.GetEnd()) throw std::length_error("the document is too long");

    const Range offsets{position - story->GetStart(), static_cast<Cp>(text.size())};
    range_tables_.PrepareInsertion(*story, offsets);
    // At the start of a story there is no run before to join, and no character before to look at.
    story->Insert(offsets.start, text, run,
                  may_join && offsets.start > 0 && !IsSolitary(story->GetChar(offsets.start - 1)));
    OnChanged(*story, position, offsets.length);
    return Result::Ok;
}

void TextModel::OnChanged(const Story& story, Cp position, Cp delta) {
    // The changed story keeps its start. For a deletion delta is negative: taking out 4 characters
    // moves each later story by -4.
    stories_.MoveThoseBehind(story, delta);
    for (IRZorDataNotifyReceiver* receiver : receivers_) receiver->ShiftRanges(position, delta);
}

}  // namespace wordml::host
