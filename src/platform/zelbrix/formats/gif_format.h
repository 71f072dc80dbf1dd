#pragma once
// CompuServe GIF through giflib. Reading gives the first frame on its logical screen, at the
// depth its colour map needs (2 colours -> 1 bit, up to 16 -> 4 bits, else 8). Writing keeps a
// paletted picture's depth; a 24-bit picture is written as 8 bits of the nearest colours of a
// palette chosen for it (its own colours when it has at most 256, else a median cut).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffGif(std::span<const std::uint8_t> file);
bool readGif(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeGif(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

} // namespace zelbrix
