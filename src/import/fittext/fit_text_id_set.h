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

    // A random id that is neither 0 nor in the set, and now joins it.
    int32_t NewId();

private:
    RFitTextIdSet();

    std::mutex mutex_;
    std::set<int32_t> used_;
    std::minstd_rand random_;  // of its own, so that the host's sequence of rand() is left alone
};

}  // namespace wordml
