// The tab stops of a paragraph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wordml {

// A bag never holds Clear: it has the stops that are in force, the inherited ones among them. List is the stop that a
// list level's number reaches.
enum class TabKind : uint16_t { Left, Center, Right, Decimal, Bar, Clear, List };

// The character that fills the gap. A heavy line has none, and is known by its number.
enum class TabLeader : char16_t { None = 0, Heavy = 4, Hyphen = u'-', Dot = u'.', Underscore = u'_', MiddleDot = 0xB7 };

struct TabStop {
    int32_t position = 0;  // twips
    TabKind kind = TabKind::Left;
    TabLeader leader = TabLeader::None;

    bool operator==(const TabStop&) const = default;
};

inline constexpr size_t kMaxTabStops = 64;

// By ascending position.
using TabStops = std::vector<TabStop>;

}  // namespace wordml
