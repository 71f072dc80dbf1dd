/*
 * Asks the kernel for transparent huge pages, but only over the 2 MB-aligned interior of a memory
 * range.
 */
#include "platform/zelbrix/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace zelbrix {

void preferHugePages(void* memory, std::size_t size)
{
    constexpr std::uintptr_t kHuge = std::uintptr_t(1) << 21;
    // For memory at 0x300000 with size 0x500000, begin is 0x400000 and end is 0x800000: two whole
    // pages.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(memory) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + size) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace zelbrix
