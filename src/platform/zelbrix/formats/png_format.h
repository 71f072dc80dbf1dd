#pragma once
// PNG pictures, read only, through libpng. Palette and greyscale files of 1, 4 and 8 bits keep
// their depth (2 bits read as 4); 16-bit greyscale and greyscale with alpha read as 8 bits;
// colour files as 24 bits. Transparency, an alpha channel or tRNS, is laid over white as the file
// is read; a palette file's entries are blended, so it stays a palette picture.
#include <cstdint>
#include <span>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffPng(std::span<const std::uint8_t> file);
bool readPng(std::span<const std::uint8_t> file, DecodeTarget& target);

} // namespace zelbrix
