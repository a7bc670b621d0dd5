// The fit-text ids that the imports of this process have seen or made.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <set>

namespace wordml {

class RFitTextIdSet {
public:
    static RFitTextIdSet& Instance();

    void Add(int32_t id);

    // An id that is neither 0 nor in the set, and now joins it. The ids follow one another in the same order in every
    // process, so that a file is saved the same each time it is converted.
    int32_t NewId();

private:
    RFitTextIdSet() = default;

    std::mutex mutex_;
    std::set<int32_t> used_;
    std::minstd_rand random_;  // of its own, so that the host's sequence of rand() is left alone; never seeded anew
};

}  // namespace wordml
