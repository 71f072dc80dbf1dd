#pragma once
// JPEG/JFIF pictures (.jpg, .jif) through libjpeg-turbo. Colour files read as 24 bits, greyscale
// as 8 bits with a grey palette, CMYK converted to 24 bits. A 24-bit picture is written in colour;
// a paletted one as the colours it shows (greyscale when every palette colour is grey).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffJpeg(std::span<const std::uint8_t> file);
bool readJpeg(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeJpeg(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

// Quality of written files, 0 to 100.
constexpr int kJpegQuality = 90;

} // namespace zelbrix
