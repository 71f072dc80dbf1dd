#pragma once
// PNG pictures, read only, through libpng. Palette and greyscale files of 1, 4 and 8 bits keep
// their depth (2 bits read as 4); 16-bit greyscale reads as 8 bits; colour, 16-bit and alpha
// files read as 24 bits, the alpha channel dropped.
#include <cstdint>
#include <span>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffPng(std::span<const std::uint8_t> file);
bool readPng(std::span<const std::uint8_t> file, DecodeTarget& target);

} // namespace zelbrix
