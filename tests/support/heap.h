// How much memory the process has taken from the heap and not given back, for tests of what is kept.
#pragma once

#include <cstddef>

namespace wordml::test {

// In bytes, large blocks included.
size_t HeapInUse();

}  // namespace wordml::test
