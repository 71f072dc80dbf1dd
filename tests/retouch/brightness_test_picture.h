#pragma once
// A picture whose pixel bytes (row padding included) and palette colours all differ, so that
// every byte a channel operation changes, or must leave alone, shows. The caller frees it.
#include <cstddef>
#include <cstdint>

#include "image/palette_entries.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/brightness_channels.h"

inline TDib MakePatternPicture(int width, int height, int bits)
{
    TDib dib{};
    newdib(dib, width, height, bits, nullptr, 0);
    if (!dib.Bits)
        return dib;
    const std::size_t size = std::size_t(dib.BytesPerLine) * std::size_t(height);
    for (std::size_t i = 0; i < size; ++i)
        dib.Bits[i] = std::uint8_t(i * 7 + 3);
    for (int i = 0; i < PaletteEntryCount(dib); ++i)
        WritePaletteEntry(dib, i, std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2 + 60));
    if (dib.HasPalette)
        RemakePaletteHandle(dib);
    return dib;
}
