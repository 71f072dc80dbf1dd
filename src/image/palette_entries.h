#pragma once
// Changing palette entries of a picture: each colour goes into both the colour table and the
// logical palette, and the palette handle is made again once all entries are written, so the
// next paint shows the new colours.
#include <cstdint>

#include "platform/zelbrix/tdib.h"

// Sets red, green and blue of entry k in the logical palette and the colour table; the entry's
// flags and the colour table's fourth byte stay as they are.
void WritePaletteEntry(TDib& dib, int k, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// Deletes the palette handle and makes it again from the logical palette.
void RemakePaletteHandle(TDib& dib);
