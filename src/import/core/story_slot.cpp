/*
 * Writes text, marks and section breaks into one story at the cursor cp_, which moves on only when
 * an insertion succeeds. Run formatting goes in with the text, but paragraph formatting waits in
 * para_props_ until SetParaProps or Close applies it to everything from para_start_ to the cursor.
 * Open must succeed before anything is written; AdoptSurroundings can then replace its plain
 * defaults with the formatting and table depth found at the position.
 */
#include "import/core/story_slot.h"

#include <algorithm>

#include "hostapi/filter_host.h"
#include "hostapi/range_objects.h"
#include "hostapi/revision_tracking.h"
#include "hostapi/style_sheet.h"
#include "hostapi/text_service.h"
#include "hostapi/text_structure.h"
#include "import/core/nest_stack.h"
#include "import/core/para_prop_state.h"
#include "import/core/run_props_at.h"
#include "model/span_props.h"

namespace wordml {
namespace {

// What a paragraph's former formatting has in common with its present one.
constexpr PropId kSharedWithSubBag[] = {ParaProp_Revision, ParaProp_TableMark, ParaProp_TableNesting};

// The characters that WriteChar sends through InsertSpecialChar, the ordinary space among them.
// InsertText does not consult this list.
constexpr bool IsSpecialChar(char16_t character) {
    switch (character) {
        case ch::kInlineDrawing:
        case ch::kNoteReference:
        case ch::kCommentMark:
        case ch::kFloatingDrawing:
        case ch::kTab:
        case ch::kLineBreak:
        case ch::kParagraphMark:
        case ch::kFieldBegin:
        case ch::kFieldSeparator:
        case ch::kFieldEnd:
        case ch::kMathObject:
        case ch::kMathArgumentEnd:
        case u' ':
        case ch::kSymbol:
        case ch::kIdeographicSpace: return true;
        default: return false;
    }
}

constexpr bool IsBreak(char16_t character) {
    return character == ch::kSectionBreak || character == ch::kColumnBreak || character == ch::kPageBreak;
}

// Without a style sheet the bag simply has no parent.
BagPtr CreateNormalParaProps(IRDocument& document) {
    BagPtr bag = PropBagCreate(GetParaPropSchema());
    if (auto* styles = Query<IRStyleSheet>(document)) PropBagSetParent(bag, styles->GetBuiltinStyle(sti::kNormal));
    return bag;
}

}  // namespace

// The iterator factory and the text structure are required, but revision tracking is optional:
// tracking_ may be null and is tested before use.
RXmlStorySlot::RXmlStorySlot(IRDocument& document, StoryKind kind)
    : document_(document),
      text_(Require<IRReadIteratorFactory>(document)),
      stories_(Require<IRTextStructure>(document).GetStoryTable()),
      sections_(Require<IRTextStructure>(document).GetSectionTable()),
      tracking_(Query<IRRevisionTracking>(document)),
      kind_(kind),
      nesting_(std::make_unique<RXmlNestStack>()),
      prev_para_(std::make_unique<RXmlParaPropState>()) {}

// Defined here, where the types held by unique_ptr are complete, as their deletion requires.
RXmlStorySlot::~RXmlStorySlot() = default;

Result RXmlStorySlot::Open(Cp position) {
    // A position in another story fails before any member is changed.
    if (position != kEndOfStory && stories_.GetStoryAt(position) != kind_) return Result::Fail;
    const Range story = stories_.GetStoryRange(kind_);
    base_cp_ = story.start;
    cp_ = para_start_ = position == kEndOfStory ? story.End() : position;
    run_props_ = PropBagCreate(GetSpanPropSchema());
    para_props_ = CreateNormalParaProps(document_);
    return Result::Ok;
}

void RXmlStorySlot::AdoptSurroundings() {
    run_props_ = GetFilteredRunPropsAt(cp_, document_);
    if (BagPtr paragraph = ReadParaProps(cp_)) para_props_ = std::move(paragraph);
    // The mark belongs to the paragraph already there; left in the bag, it would pass to the text
    // written next.
    PropBagRemove(para_props_, ParaProp_TableMark);

    const TableNesting nesting = PropBagGetValue(para_props_, ParaProp_TableNesting);
    if (nesting.IsInFrame()) {
        nesting_->EnterFrame(PropBagFind(para_props_, ParaProp_BlockGroup), PropBagFind(para_props_, ParaProp_DropCap));
    }
    // Without this the slot would count as outside any table, and InsertChar would let breaks into
    // a cell.
    if (nesting.depth > 0) nesting_->PushLevel(nesting.depth);
}

void RXmlStorySlot::Close() {
    // Must come first, as it needs the bags and the nesting that are cleared below.
    ApplyPendingParagraph();
    para_props_ = run_props_ = section_props_ = nullptr;
    last_char_.reset();
    in_math_ = false;
    *nesting_ = {};
    *prev_para_ = {};
}

// ---- Text

void RXmlStorySlot::InsertText(WStrView text) {
    if (text.empty()) return;
    MarkMathRun();
    // On failure the cursor and last_char_ stay as they were, so later text goes in at the same
    // place.
    if (Failed(text_.InsertText(cp_, text, run_props_))) return;
    cp_ += static_cast<Cp>(text.size());
    last_char_ = text.back();
}

bool RXmlStorySlot::InsertChar(char16_t character) {
    // Section, column and page breaks are refused outside the main story and inside tables. The
    // caller learns of it from the result, and nothing is written.
    if (IsBreak(character) && (kind_ != StoryKind::Main || GetTableDepth() > 0)) return false;
    MarkMathRun();
    if (Failed(WriteChar(character))) return false;
    ++cp_;
    last_char_ = character;
    return true;
}

void RXmlStorySlot::MarkMathRun() {
    // Repeated before each insertion, because run_props_ may have been replaced since the last
    // one.
    if (in_math_) PropBagSet(run_props_, SpanProp_Math, true);
}

Result RXmlStorySlot::WriteChar(char16_t character) {
    if (character == ch::kSectionBreak) return WriteSectionBreak();
    if (IsSpecialChar(character) || IsBreak(character)) return text_.InsertSpecialChar(cp_, character, run_props_);
    return text_.InsertText(cp_, {&character, 1}, run_props_);
}

Result RXmlStorySlot::WriteSectionBreak() {
    const int32_t section = sections_.GetSectionAt(cp_);
    // Read before the break goes in, while the section is still whole.
    const BagPtr divided = sections_.GetSectionProperties(section);
    if (const Result result = sections_.InsertSectionBreak(cp_, run_props_, para_props_); Failed(result)) return result;

    // The text that the document had behind the position keeps its page, headers and footers.
    if (!PropBagIsEmpty(divided)) sections_.SetSectionProperties(section + 1, divided);
    // If the cursor was in section 2, the break leaves the written text in 2 and the text behind
    // it in 3. So 3 gets the old properties back and 2 gets the pending ones, which are emptied so
    // that the next break does not use them again.
    if (section_props_) sections_.SetSectionProperties(section, std::exchange(section_props_, nullptr));
    section_count_ = 0;
    return Result::Ok;
}

// ---- Paragraphs

void RXmlStorySlot::SetParaProps(BagPtr bag) {
    // The text written so far belongs to the old bag, so it is applied before the new one takes
    // its place.
    ApplyPendingParagraph();
    para_props_ = std::move(bag);
    nesting_->Stamp(para_props_);
}

void RXmlStorySlot::ApplyPendingParagraph() {
    // With nothing written since para_start_, or no bag, there is nothing to apply.
    if (cp_ == para_start_ || !para_props_) return;
    // In a frame the text gets a level-end mark, unless the bag or the paragraph already in the
    // document has a table mark.
    if (nesting_->IsInFrame() && !PropBagHas(para_props_, ParaProp_TableMark) &&
        !PropBagHas(ReadParaProps(para_start_), ParaProp_TableMark)) {
        PropBagSet(para_props_, ParaProp_TableMark, TableMark::LevelEnd);
    }
    const bool tracked = tracking_ && tracking_->IsTrackRevisions();
    // Keeps the formatting of newly written text from being tracked as a change. Tracking is
    // resumed only if it was on, so a document without it stays that way.
    if (tracked) tracking_->Suspend();
    text_.ApplyParaProperties(Range::Between(para_start_, cp_), para_props_);
    if (tracked) tracking_->Resume();
    para_start_ = cp_;
}

void RXmlStorySlot::SetParaProp(PropId id, PropValue value) {
    PropBagSet(para_props_, id, std::move(value));
    // These properties must be the same in the former formatting, so a change to one is copied
    // there at once.
    if (std::ranges::count(kSharedWithSubBag, id)) SetFormerParaProps(PropBagGetSubBag(para_props_));
}

void RXmlStorySlot::MergeParaProps(const BagPtr& source) {
    PropBagMergeInto(source, para_props_);
    // Follows the merge, so that the shared values copied are the merged ones. A source without
    // former formatting leaves the present one in place.
    SetFormerParaProps(PropBagGetSubBag(source));
}

void RXmlStorySlot::SetFormerParaProps(BagPtr former) {
    if (!former) return;
    for (const PropId id : kSharedWithSubBag) {
        if (const PropValue* value = PropBagFind(para_props_, id)) PropBagSet(former, id, *value);
    }
    PropBagSetSubBag(para_props_, std::move(former));
}

void RXmlStorySlot::ApplyParaPropsToLastMark() {
    // Covers just the mark before the cursor. para_start_ does not move, so the pending paragraph
    // is still applied over its whole text later.
    if (EndsWith(ch::kParagraphMark) && para_props_) text_.ApplyParaProperties({cp_ - 1, 1}, para_props_);
}

void RXmlStorySlot::InsertParagraphMark() {
    if (InsertChar(ch::kParagraphMark)) ApplyParaPropsToLastMark();
}

BagPtr RXmlStorySlot::ReadParaProps(Cp position) const {
    const auto iterator = text_.CreateReadIterator({position, 1});
    return iterator ? iterator->GetProperties(Unit::Paragraph) : nullptr;
}

// ---- Sections

void RXmlStorySlot::SetSectionProps(BagPtr bag) {
    // Other stories have no sections of their own, so the bag is dropped.
    if (kind_ == StoryKind::Main) section_props_ = std::move(bag);
}

// ---- Tables

void RXmlStorySlot::PushNestLevel() {
    nesting_->PushLevel(1);
}

void RXmlStorySlot::PushOuterNestLevel() {
    nesting_->PushLevel(-1);
}

void RXmlStorySlot::PopTableNest() {
    nesting_->PopLevel();
}

int32_t RXmlStorySlot::GetTableDepth() const {
    return nesting_->GetDepth();
}

std::optional<int32_t> RXmlStorySlot::GetPrevParaNesting() const {
    // At 0 there is no character before the cursor to read.
    if (cp_ == 0) return std::nullopt;
    return PropBagGetValue(ReadParaProps(cp_ - 1), ParaProp_TableNesting).depth;
}

// ---- Range objects

IRRangeObject* RXmlStorySlot::CloseRangeMark(const RangeMark& mark) {
    const auto range = RangeFrom(mark);
    return range ? Require<IRRangeObjectTables>(document_).GetTable(mark.kind).CreateObject(*range) : nullptr;
}

// When an object already stands at the mark's start, it is resized to reach the cursor and null is
// returned. Null therefore means either that nothing was created or that an object was extended.
IRRangeObject* RXmlStorySlot::CloseRangeMarkExtending(const RangeMark& mark) {
    const auto range = RangeFrom(mark);
    if (!range) return nullptr;
    IRRangeObject* present = Require<IRRangeObjectTables>(document_).GetTable(mark.kind).GetObjectAt(range->start);
    if (!present) return CloseRangeMark(mark);
    present->Resize(range->length);
    return nullptr;
}

std::optional<Range> RXmlStorySlot::RangeFrom(const RangeMark& mark) const {
    // The mark counts from the story's start: offset 5 in a story that begins at 100 is position
    // 105.
    const Cp start = base_cp_ + mark.offset;
    // A mark from another story, or one behind the cursor's position, gives no range; one exactly
    // at the cursor gives an empty range.
    if (mark.story != kind_ || start > cp_) return std::nullopt;
    return Range::Between(start, cp_);
}

}  // namespace wordml
