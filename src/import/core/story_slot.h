// Writing one story of the host's document, front to back.
#pragma once

#include <memory>
#include <optional>

#include "model/property_bag.h"
#include "model/text.h"
#include "runtime/wstr.h"

namespace wordml {

class IRDocument;
class IRRangeObject;
class IRReadIteratorFactory;
class IRRevisionTracking;
class IRSectionTable;
class IRStoryTable;
class RXmlNestStack;
class RXmlParaPropState;

// The start of a range object that is yet to be made. It moves with its story, and needs no closing when it is dropped.
struct RangeMark {
    RangeKind kind = RangeKind::Bookmark;
    StoryKind story = StoryKind::Main;
    Cp offset = 0;  // from the story's start
};

// Text goes in at a running position with the run bag of the moment. The paragraph bag stays pending behind its mark,
// so that a table can still add to it, and is applied again when the next one is set.
class RXmlStorySlot {
public:
    RXmlStorySlot(IRDocument& document, StoryKind kind);
    ~RXmlStorySlot();

    // For the import context, which keeps the stack of open stories.
    Result Open(Cp position);
    void Close();

    // Continues the formatting, the frame and the tables that the document has at the position.
    void AdoptSurroundings();

    StoryKind GetKind() const { return kind_; }
    Cp GetCp() const { return cp_; }
    std::optional<char16_t> GetLastChar() const { return last_char_; }
    // Looks at the character only when there is one, so that nothing reads what an empty story never wrote.
    bool EndsWith(char16_t character) const { return last_char_.has_value() && *last_char_ == character; }

    void InsertText(WStrView text);

    // False when nothing went in: section, column and page breaks stand only in the main story, outside tables.
    bool InsertChar(char16_t character);

    // What is inserted between the two belongs to an equation.
    void BeginMath() { in_math_ = true; }
    void EndMath() { in_math_ = false; }

    // ---- Paragraphs

    const BagPtr& GetParaProps() const { return para_props_; }
    void SetParaProps(BagPtr bag);
    void SetParaProp(PropId id, PropValue value);
    template <TypedProp P>
    void SetParaProp(P prop, typename P::Argument value) {
        SetParaProp(PropId(prop), P::Wrap(std::move(value)));
    }
    void MergeParaProps(const BagPtr& source);
    void ApplyParaPropsToLastMark();

    // Inserts a paragraph mark and applies the paragraph bag to it.
    void InsertParagraphMark();

    // ---- Runs

    const BagPtr& GetRunProps() const { return run_props_; }
    void SetRunProps(BagPtr bag) { run_props_ = std::move(bag); }
    template <TypedProp P>
    void SetRunProp(P prop, typename P::Argument value) {
        PropBagSet(run_props_, prop, std::move(value));
    }
    void RemoveRunProp(PropId id) { PropBagRemove(run_props_, id); }

    // ---- Sections. Only the main story ever has a section bag, so that in any other these do nothing.

    const BagPtr& GetSectionProps() const { return section_props_; }
    void SetSectionProps(BagPtr bag);
    template <TypedProp P>
    void SetSectionProp(P prop, typename P::Argument value) {
        PropBagSet(section_props_, prop, std::move(value));
    }
    void MergeSectionProps(const BagPtr& source) { PropBagMergeInto(source, section_props_); }

    // The count is that of the w:sectPr elements since the last section break.
    void CountSection() { ++section_count_; }
    int GetSectionCount() const { return section_count_; }

    // ---- Tables and frames, which stamp the paragraphs that are set while they are open

    // A table's level; the level of a paragraph that stands in a table but in none of its cells; the end of either.
    void PushNestLevel();
    void PushOuterNestLevel();
    void PopTableNest();

    // The number of tables around the position.
    int32_t GetTableDepth() const;

    // The same for the paragraph before the position; nothing at the start of the document.
    std::optional<int32_t> GetPrevParaNesting() const;

    RXmlNestStack& GetNesting() { return *nesting_; }

    // The frame of the paragraph before, since the story was opened.
    RXmlParaPropState& GetPrevParaRecord() { return *prev_para_; }

    // ---- Range objects

    RangeMark OpenRangeMark(RangeKind kind) const { return {kind, kind_, cp_ - base_cp_}; }

    // A new object from the mark to the position. Null for a mark of another story, or when the host makes none.
    IRRangeObject* CloseRangeMark(const RangeMark& mark);

    // The same, but an object that starts at the mark already is resized instead, and null is returned.
    IRRangeObject* CloseRangeMarkExtending(const RangeMark& mark);

private:
    void MarkMathRun();
    Result WriteChar(char16_t character);
    Result WriteSectionBreak();
    void ApplyPendingParagraph();
    void SetFormerParaProps(BagPtr former);
    BagPtr ReadParaProps(Cp position) const;
    std::optional<Range> RangeFrom(const RangeMark& mark) const;

    IRDocument& document_;
    IRReadIteratorFactory& text_;
    IRStoryTable& stories_;
    IRSectionTable& sections_;
    IRRevisionTracking* tracking_;
    const StoryKind kind_;

    Cp cp_ = 0;
    Cp base_cp_ = 0;     // the story's start
    Cp para_start_ = 0;  // where the pending paragraph bag begins to apply
    std::optional<char16_t> last_char_;
    bool in_math_ = false;

    BagPtr para_props_;
    BagPtr run_props_;
    BagPtr section_props_;
    int section_count_ = 0;

    std::unique_ptr<RXmlNestStack> nesting_;
    std::unique_ptr<RXmlParaPropState> prev_para_;
};

}  // namespace wordml
