#pragma once
// Brightness and contrast change each colour channel through a table of 256 values. A paletted
// picture (1, 4 or 8 bits) changes only its palette entries, a picture of any other depth is
// taken as 24 bits and changes every colour byte; the bytes that pad a row are left alone.
#include <array>
#include <cstdint>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

using ChannelTable = std::array<std::uint8_t, 256>;

// 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0.
int PaletteEntryCount(const TDib& dib);

// Replaces each channel c of the picture by table[c]. Progress is 0 first; then, before palette
// entry i of n, i * 100 / (n - 1), or before picture row y from the top of H rows,
// y * 100 / (H - 1) (0 when there is only one), each value reported when it differs from the
// last; and 0 again at the end.
void ApplyChannelTable(TDib& dib, const ChannelTable& table, const zelbrix::Progress& progress);
