#include "support/memory_runs_out.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace {

// Allocations that may still succeed; negative while memory does not run out.
std::atomic<int> left{-1};
std::atomic<int> refusals{0};

bool mayAllocate()
{
    int n = left.load();
    while (n > 0 && !left.compare_exchange_weak(n, n - 1)) {
    }
    if (n != 0)
        return true;
    ++refusals;
    return false;
}

bool mayAllocatePicture(std::int64_t)
{
    return mayAllocate();
}

} // namespace

// The replacements forward to the throwing forms, so that what they give is freed as ever.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (!mayAllocate())
        return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (!mayAllocate())
        return nullptr;
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace testsupport {

MemoryRunsOut::MemoryRunsOut(int allowed) : gate_(&mayAllocatePicture)
{
    refusals = 0;
    left = allowed;
}

MemoryRunsOut::~MemoryRunsOut()
{
    left = -1;
}

int MemoryRunsOut::refused() const
{
    return refusals.load();
}

} // namespace testsupport
