// Reports the formatting before or after its tracked change, as a view shows it.
#pragma once

#include "import/core/filters/filter_conditions.h"
#include "import/core/filters/iterator_filter.h"

namespace wordml {

class RReadIteratorFmtRevFilter final : public RReadIteratorFilter {
public:
    RReadIteratorFmtRevFilter(std::unique_ptr<IRReadIterator> wrapped, RIteratorFmtRevFilterCondition condition)
        : RReadIteratorFilter(std::move(wrapped)), condition_(condition) {}

    BagPtr GetProperties(Unit unit, Resolve resolve) override;
    std::unique_ptr<IRReadIterator> Clone() const override {
        return std::make_unique<RReadIteratorFmtRevFilter>(*this);
    }

private:
    BagPtr GetShownProperties(Unit unit);

    RIteratorFmtRevFilterCondition condition_;
};

}  // namespace wordml
