// The base of the filters: a read iterator that moves with the one that it wraps.
#pragma once

#include "hostapi/read_iterator.h"

namespace wordml {

// Passes moves, ranges, text and limits on to an iterator that it owns, so a derived filter
// overrides just the calls whose answers it changes. It is itself an IRReadIterator, so filters
// can be nested. GetProperties and Clone are left to the derived classes.
class RReadIteratorFilter : public IRReadIterator {
public:
    void MoveTo(Cp position) override { wrapped_->MoveTo(position); }
    bool Next(Unit unit) override { return wrapped_->Next(unit); }
    bool Prev(Unit unit) override { return wrapped_->Prev(unit); }
    bool IsAtStart(Unit unit) const override { return wrapped_->IsAtStart(unit); }
    bool IsAtEnd(Unit unit) const override { return wrapped_->IsAtEnd(unit); }

    Range GetRange(Unit unit, Clip clip) override { return wrapped_->GetRange(unit, clip); }
    WStr GetText(Cp count) override { return wrapped_->GetText(count); }

    Range GetBounds() const override { return wrapped_->GetBounds(); }
    void SetLimits(Range limits) override { wrapped_->SetLimits(limits); }

protected:
    explicit RReadIteratorFilter(std::unique_ptr<IRReadIterator> wrapped) : wrapped_(std::move(wrapped)) {}
    // Clones the wrapped iterator, so that a copy can move without moving the original; the Clone
    // methods of the filters rely on this.
    RReadIteratorFilter(const RReadIteratorFilter& other) : wrapped_(other.wrapped_->Clone()) {}

    const std::unique_ptr<IRReadIterator> wrapped_;
};

}  // namespace wordml
