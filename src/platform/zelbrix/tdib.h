#pragma once
// The picture record that the program and the graphics library exchange. Its field order, widths
// and pad bytes are an interface format. On this 64-bit platform the two pointers are 8 bytes
// wide, so the record is 1092 bytes instead of the 32-bit layout's 1084; the offsets below are
// pinned so that nothing moves by accident.
#include <cstddef>
#include <cstdint>

#include "platform/gdi/gdi_types.h"

#pragma pack(push, 1)
struct TDib {
    gdi::BITMAPINFO* BitmapInfo;   // header (40 bytes) followed by its colour table
    std::uint32_t MemHandle;       // nonzero while the record holds a picture
    std::uint32_t LibraryData;     // the library's own
    std::uint8_t* Bits;            // first byte of the stored rows (bottom-up); null on failure
    std::int32_t BytesPerLine;     // stride of the stored rows, a multiple of 4
    std::uint8_t HasPalette;       // 1 for 1-, 4- and 8-bit pictures
    std::uint8_t Pad1;
    gdi::LOGPALETTE LogPalette;    // red, green, blue, flags per entry
    std::uint8_t Pad2[2];
    gdi::HPALETTE PaletteHandle;   // made from LogPalette with CreatePalette
    std::uint8_t LibraryTail[28];  // the library's own
};
#pragma pack(pop)

static_assert(offsetof(TDib, BitmapInfo) == 0);
static_assert(offsetof(TDib, MemHandle) == 8);
static_assert(offsetof(TDib, LibraryData) == 12);
static_assert(offsetof(TDib, Bits) == 16);
static_assert(offsetof(TDib, BytesPerLine) == 24);
static_assert(offsetof(TDib, HasPalette) == 28);
static_assert(offsetof(TDib, Pad1) == 29);
static_assert(offsetof(TDib, LogPalette) == 30);
static_assert(offsetof(TDib, Pad2) == 1058);
static_assert(offsetof(TDib, PaletteHandle) == 1060);
static_assert(offsetof(TDib, LibraryTail) == 1064);
static_assert(sizeof(TDib) == 1092);
