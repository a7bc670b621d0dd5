// The numbers that an export hands out. Each sequence runs through the whole document.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace wordml {

// Shapes, grid paper, picture bullets and embedded objects share one sequence.
class RXmlShapeIdMap {
public:
    int32_t Next() { return ++last_; }

    // A shape that is asked for again keeps its number.
    int32_t IdOf(uint32_t shape_key) {
        const auto [entry, is_new] = numbers_.try_emplace(shape_key);
        if (is_new) entry->second = Next();
        return entry->second;
    }

private:
    static constexpr int32_t kFirstNumber = 1025;

    int32_t last_ = kFirstNumber - 1;
    std::unordered_map<uint32_t, int32_t> numbers_;
};

// Each counter holds the next id, and is raised by its user.
struct RXmlIdCounters {
    uint32_t revision = 0;
    uint32_t asian_layout = 0;  // never raised: every w:asianLayout has the same id
    uint32_t permission = 0;
    RXmlShapeIdMap shapes;
};

}  // namespace wordml
