#include "import/fittext/fit_text_id_set.h"

#include <array>
#include <chrono>

#include <unistd.h>

#include "runtime/numbers.h"

namespace wordml {
namespace {

// Bob Jenkins' 96-bit mix.
uint32_t MixSeed(uint32_t a, uint32_t b, uint32_t c) {
    constexpr std::array<int, 3> kShifts[] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};
    for (const auto& [first, second, third] : kShifts) {
        a = (a - b - c) ^ (c >> first);
        b = (b - c - a) ^ (a << second);
        c = (c - a - b) ^ (b >> third);
    }
    return c;
}

uint32_t MakeSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = static_cast<uint64_t>(now / std::chrono::milliseconds(1));
    return MixSeed(static_cast<uint32_t>(milliseconds >> 32), static_cast<uint32_t>(milliseconds),
                   static_cast<uint32_t>(getpid()));
}

}  // namespace

RFitTextIdSet::RFitTextIdSet() : random_(MakeSeed()) {}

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
        const auto low = static_cast<uint16_t>(random_() & kHalfMask);
        const auto high = static_cast<uint16_t>(random_() & kHalfMask);
        const auto id = static_cast<int32_t>(MakeDword(low, high));
        if (id != 0 && used_.insert(id).second) return id;
    }
}

}  // namespace wordml
