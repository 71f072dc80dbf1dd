#pragma once
// Truevision Targa pictures (.tga), our own codec. Read: colour-mapped files with 8-bit indices
// (at the depth their map needs: 2 colours -> 1 bit, up to 16 -> 4, else 8), true-colour files of
// 15, 16, 24 and 32 bits as 24 bits, greyscale (8 bits, or 16 with alpha) as 8 bits with a grey
// palette; uncompressed or RLE, any origin corner. Written uncompressed from the bottom row:
// paletted pictures colour-mapped with 8-bit indices and a 24-bit map, 24 bits as true colour.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool readTga(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeTga(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

namespace tga {
constexpr std::size_t kHeaderSize = 18;
constexpr std::uint8_t kMapped = 1, kTrueColour = 2, kGrey = 3, kRle = 8;
constexpr std::uint8_t kTopOrigin = 0x20, kRightOrigin = 0x10;
} // namespace tga

} // namespace zelbrix
