/*
 * Keeps the used fit-text ids of the process in one set behind a mutex and draws new ones at
 * random until one is free, so stated ids must be added before new ones are drawn.
 */
#include "import/fittext/fit_text_id_set.h"

#include "runtime/numbers.h"

namespace wordml {

RFitTextIdSet& RFitTextIdSet::Instance() {
    static RFitTextIdSet instance;
    return instance;
}

void RFitTextIdSet::Add(int32_t id) {
    const std::scoped_lock lock(mutex_);
    if (id != 0) used_.insert(id);
}

int32_t RFitTextIdSet::NewId() {
    constexpr uint16_t kHalfMask = 0x7FFF;
    const std::scoped_lock lock(mutex_);
    for (;;) {
        // Both halves keep 15 bits, so the high half never sets the sign bit and no id is
        // negative.
        const auto low = static_cast<uint16_t>(random_() & kHalfMask);
        const auto high = static_cast<uint16_t>(random_() & kHalfMask);
        const auto id = static_cast<int32_t>(MakeDword(low, high));
        if (id != 0 && used_.insert(id).second) return id;
    }
}

}  // namespace wordml
