// Searching a sorted sequence that is mostly read in order.
#pragma once

#include <algorithm>
#include <cstddef>

namespace wordml {

// The index of the first item that is not `before`. It tries the last answer, kept in `hint`, and the few places behind
// it, so reading in order takes constant time, and any other reading a binary search.
template <class Items, class Before>
size_t PartitionPointNear(const Items& items, size_t& hint, const Before& before) {
    constexpr size_t kSteps = 4;
    auto first = items.begin();
    if (hint <= items.size() && (hint == 0 || before(items[hint - 1]))) {
        for (const size_t limit = hint + kSteps; hint < limit; ++hint) {
            if (hint == items.size() || !before(items[hint])) return hint;
        }
        first += static_cast<std::ptrdiff_t>(hint);
    }
    return hint = std::partition_point(first, items.end(), before) - items.begin();
}

}  // namespace wordml
