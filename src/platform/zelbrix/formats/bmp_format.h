#pragma once
// Windows bitmaps (.bmp, .dib, .rle): read at 1, 4 and 8 bits as they are and at 16, 24 and 32
// bits (also with bit fields, also top-down) into 24 bits, RLE4 and RLE8 included; written
// uncompressed, or RLE-compressed for 4- and 8-bit pictures in .rle files (other depths go
// uncompressed there too, since the format has no compression for them).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix::bmp {

bool sniff(std::span<const std::uint8_t> file);
bool read(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeBmp(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);
bool writeRle(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

} // namespace zelbrix::bmp
