/*
 * Keeps the header and pixel blocks of each picture in one process-wide table, keyed by a nonzero
 * 32-bit handle and guarded by a single mutex. allocateDib zero-allocates both blocks, registers
 * them under the next free handle and returns raw pointers to them. freeDib removes the entry
 * under the lock and frees the blocks after the lock is released, so an unknown or already freed
 * handle is ignored. An optional test gate, held atomically, can refuse an allocation before any
 * memory is taken.
 */
#include "platform/zelbrix/dib_store.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "platform/zelbrix/huge_pages.h"

namespace zelbrix {

namespace {

struct Block {
    void* header;
    void* pixels;
};

struct Store {
    std::mutex mutex;
    std::unordered_map<std::uint32_t, Block> blocks;
    std::uint32_t next = 1;
};

Store& store()
{
    static Store s;
    return s;
}

// The header block always has room for 256 colour-table entries, whatever the depth.
constexpr std::size_t kHeaderBytes = sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD);

std::atomic<AllocationGate> gate{nullptr};

} // namespace

DibMemory allocateDib(std::int64_t imageSize)
{
    if (imageSize <= 0)
        return {};
    // The gate is asked before calloc, so a refused picture allocates nothing.
    if (const AllocationGate g = gate.load(); g && !g(imageSize))
        return {};
    void* header = std::calloc(1, kHeaderBytes);
    void* pixels = std::calloc(std::size_t(imageSize), 1);
    if (!header || !pixels) {
        std::free(header);
        std::free(pixels);
        return {};
    }
    // A loader's first touch of a picture page by page can cost more than decoding it.
    preferHugePages(pixels, std::size_t(imageSize));
    Store& s = store();
    std::lock_guard lock(s.mutex);
    std::uint32_t handle = s.next;
    // Skips 0 and handles still in use: after next wraps from 0xFFFFFFFF to 0, the search moves on
    // to 1.
    while (handle == 0 || s.blocks.count(handle))
        ++handle;
    s.next = handle + 1;
    s.blocks.emplace(handle, Block{header, pixels});
    return {handle, static_cast<gdi::BITMAPINFO*>(header), static_cast<std::uint8_t*>(pixels)};
}

void freeDib(std::uint32_t handle)
{
    Block block{};
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        auto it = s.blocks.find(handle);
        if (it == s.blocks.end())
            return;
        block = it->second;
        s.blocks.erase(it);
    }
    // The blocks are freed outside the lock, since they are no longer reachable through the table.
    std::free(block.header);
    std::free(block.pixels);
}

void SetAllocationGate(AllocationGate g)
{
    gate.store(g);
}

int LivePictureCount()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return int(s.blocks.size());
}

} // namespace zelbrix
