#include "platform/zelbrix/dib_store.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <unordered_map>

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

constexpr std::size_t kHeaderBytes = sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD);

// Large pixel memory asks for huge pages: a loader's first touch of a picture page by page can
// cost more than decoding it.
void preferHugePages(void* memory, std::size_t size)
{
    constexpr std::uintptr_t kHuge = std::uintptr_t(1) << 21;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(memory) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + size) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

DibMemory allocateDib(std::int64_t imageSize)
{
    if (imageSize <= 0)
        return {};
    void* header = std::calloc(1, kHeaderBytes);
    void* pixels = std::calloc(std::size_t(imageSize), 1);
    if (!header || !pixels) {
        std::free(header);
        std::free(pixels);
        return {};
    }
    preferHugePages(pixels, std::size_t(imageSize));
    Store& s = store();
    std::lock_guard lock(s.mutex);
    std::uint32_t handle = s.next;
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
    std::free(block.header);
    std::free(block.pixels);
}

int LivePictureCount()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return int(s.blocks.size());
}

} // namespace zelbrix
