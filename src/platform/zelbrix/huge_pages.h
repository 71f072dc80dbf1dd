#pragma once
// Large memory read in no particular order asks for huge pages: touched page by page, it can
// cost more in page faults and address-translation misses than the work done in it.
#include <cstddef>

namespace zelbrix {

// Advises the whole 2 MB pages inside [memory, memory + size); nothing when there are none.
void preferHugePages(void* memory, std::size_t size);

} // namespace zelbrix
