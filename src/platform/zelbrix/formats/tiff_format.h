#pragma once
// TIFF pictures through libtiff; the first page is read. Bilevel, greyscale and palette files
// keep their depth (2 bits as 4, 16-bit greyscale as 8 bits with a grey palette); RGB files and
// everything libtiff converts (YCbCr, CMYK, LAB, 16-bit, alpha) read as 24 bits. A first extra
// sample declared alpha, premultiplied or not, lays the pixels over white; an unspecified one is
// passed over. Writing keeps the depth: grey-palette pictures as greyscale, other paletted ones
// as palette files, 24 bits as RGB, all LZW-compressed.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffTiff(std::span<const std::uint8_t> file);
bool readTiff(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeTiff(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

} // namespace zelbrix
