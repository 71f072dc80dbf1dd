#pragma once
// PC Paintbrush pictures (.pcx), our own codec. Read: 1 bit in 1 to 4 planes, 2 and 4 bits in
// one plane (header palette), 8 bits with the palette at the end of the file (grey in files of
// the versions before it, which have none), 8 bits in 3 or 4 planes as 24 bits; RLE or
// uncompressed. Written RLE-compressed, version 5: 1 bit in one plane, 4 bits as four 1-bit
// planes, 8 bits with the end palette, 24 bits as three 8-bit planes.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffPcx(std::span<const std::uint8_t> file);
bool readPcx(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writePcx(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

namespace pcx {
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kEndPaletteSize = 769; // marker 0x0C and 256 RGB entries
constexpr std::uint8_t kEndPaletteMarker = 0x0C;
constexpr std::uint8_t kVersionWithEndPalette = 5; // an 8-bit file of this version must have it
} // namespace pcx

} // namespace zelbrix
