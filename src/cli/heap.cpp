#include "cli/heap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace wordml::cli {

void PreferHugePages() {
    constexpr int kReserve = 128 << 20;  // of addresses: memory is taken only as it is used
    constexpr int kUsualPad = 128 << 10;
    constexpr uintptr_t kHugePage = 2 << 20;

    // One allocation makes malloc grow its heap by the whole reserve, which it is told not to give back.
    const auto start = reinterpret_cast<uintptr_t>(sbrk(0));
    mallopt(M_MMAP_THRESHOLD, 16 * kHugePage);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    mallopt(M_TOP_PAD, kReserve);
    void* volatile block = std::malloc(kHugePage);
    std::free(block);
    mallopt(M_TOP_PAD, kUsualPad);

    const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace wordml::cli
