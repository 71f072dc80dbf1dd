#pragma once
// The memory behind a picture record: header with a full colour table and the pixel rows, kept
// under a nonzero handle. A handle is freed once; freeing an unknown handle does nothing, so a
// record copied over another and freed twice cannot free foreign memory.
#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/rtl/scoped_setting.h"

namespace zelbrix {

struct DibMemory {
    std::uint32_t handle = 0; // 0 when nothing could be allocated
    gdi::BITMAPINFO* info = nullptr; // room for the header and 256 colour-table entries
    std::uint8_t* bits = nullptr;    // zero-filled
};

DibMemory allocateDib(std::int64_t imageSize);
void freeDib(std::uint32_t handle);
// Pictures allocated and not yet freed (for tests that prove nothing leaks).
int LivePictureCount();

// For tests: asked before each picture is allocated; when it answers false the allocation fails
// as it does when memory has run out. nullptr (the default) allows every one.
using AllocationGate = bool (*)(std::int64_t imageSize);
void SetAllocationGate(AllocationGate gate);
using AllocationGateScope = rtl::ScopedSetting<SetAllocationGate>;

} // namespace zelbrix
