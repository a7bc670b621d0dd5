/*
 * Builds a stack of read iterators on the text service's own, with one filter for each condition.
 * Each filter takes over the iterator below it, so the first condition ends up innermost and the
 * caller holds the outermost.
 */
#include "import/core/filters/filtered_iterator.h"

#include "import/core/filters/format_revision_filter.h"
#include "import/core/filters/revision_filter.h"
#include "import/core/filters/xml_node_filter.h"

namespace wordml {
namespace {

using IteratorPtr = std::unique_ptr<IRReadIterator>;

IteratorPtr Wrap(IteratorPtr wrapped, RIteratorRevFilterCondition condition) {
    return std::make_unique<RReadIteratorRevFilter>(std::move(wrapped), condition);
}

IteratorPtr Wrap(IteratorPtr wrapped, RIteratorFmtRevFilterCondition condition) {
    return std::make_unique<RReadIteratorFmtRevFilter>(std::move(wrapped), condition);
}

IteratorPtr Wrap(IteratorPtr wrapped, RIteratorXMLNodeFilterCondition condition) {
    return std::make_unique<RReadIteratorXMLNodeFilter>(std::move(wrapped), condition);
}

}  // namespace

IteratorPtr CreateFilteredReadIterator(const RFilteredIteratorSource& source, Range limits) {
    IteratorPtr iterator = source.text.CreateReadIterator(limits);
    // The limits start in no story, and there is nothing to wrap.
    if (!iterator) return nullptr;
    for (const RIteratorFilterCondition& condition : source.conditions) {
        // The type of the condition picks the overload of Wrap.
        iterator = std::visit([&](auto kind) { return Wrap(std::move(iterator), kind); }, condition);
        // Each filter is placed at the start before the next one wraps it.
        iterator->MoveTo(limits.start);
    }
    return iterator;
}

}  // namespace wordml
