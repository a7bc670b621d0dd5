// Hides the text that a view leaves out: the tracked deletions of the final text, or the insertions of the original.
#pragma once

#include "import/core/filters/filter_conditions.h"
#include "import/core/filters/iterator_filter.h"

namespace wordml {

// A paragraph whose mark is hidden is merged with the next, and takes its properties.
class RReadIteratorRevFilter final : public RReadIteratorFilter {
public:
    RReadIteratorRevFilter(std::unique_ptr<IRReadIterator> wrapped, RIteratorRevFilterCondition condition)
        : RReadIteratorFilter(std::move(wrapped)), condition_(condition) {}

    void MoveTo(Cp position) override;
    bool Next(Unit unit) override { return unit == Unit::Run ? NextRun() : NextParagraph(); }
    bool Prev(Unit unit) override;
    bool IsAtStart(Unit unit) const override { return at_start_ || wrapped_->IsAtStart(unit); }
    bool IsAtEnd(Unit unit) const override { return past_end_ || wrapped_->IsAtEnd(unit); }

    Range GetRange(Unit unit, Clip clip) override;
    BagPtr GetProperties(Unit unit, Resolve resolve) override;
    WStr GetText(Cp count) override;

    void SetLimits(Range limits) override;
    std::unique_ptr<IRReadIterator> Clone() const override { return std::make_unique<RReadIteratorRevFilter>(*this); }

private:
    bool IsHidden(IRReadIterator& iterator) const;
    bool NextRun();
    bool NextParagraph();
    bool NextShownRun(IRReadIterator& probe);
    std::optional<Cp> FindPreviousRun(Cp before) const;
    Range GetMergedParagraph(Cp position);

    RIteratorRevFilterCondition condition_;
    Cp position_ = 0;
    bool at_start_ = false;
    bool past_end_ = false;  // no run is shown after the last; the wrapped iterator stays on it
    Range merged_;           // the paragraph that was last asked for
};

}  // namespace wordml
