// Takes the decorations off the runs at the edges of custom XML nodes, where a view shows the node's tags.
#pragma once

#include "import/core/filters/filter_conditions.h"
#include "import/core/filters/iterator_filter.h"

namespace wordml {

class RReadIteratorXMLNodeFilter final : public RReadIteratorFilter {
public:
    RReadIteratorXMLNodeFilter(std::unique_ptr<IRReadIterator> wrapped, RIteratorXMLNodeFilterCondition condition)
        : RReadIteratorFilter(std::move(wrapped)), condition_(condition) {}

    // Only the resolved properties of a run are changed.
    BagPtr GetProperties(Unit unit, Resolve resolve) override;
    std::unique_ptr<IRReadIterator> Clone() const override {
        return std::make_unique<RReadIteratorXMLNodeFilter>(*this);
    }

private:
    bool IsAtEdgeOfNode();

    RIteratorXMLNodeFilterCondition condition_;
};

}  // namespace wordml
