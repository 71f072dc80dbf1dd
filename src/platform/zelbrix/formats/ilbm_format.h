#pragma once
// Amiga IFF pictures (.iff, .lbm), our own codec. Read: FORM ILBM with 1 to 8 bit planes (at the
// depth the planes need: 1 plane -> 1 bit, up to 4 -> 4 bits, else 8; extra-half-brite palettes
// widened), hold-and-modify (6 or 8 planes) and 24 and 32 planes as 24 bits, a mask plane passed
// over, and FORM PBM (chunky 8 bits);
// uncompressed or ByteRun1. Written as FORM ILBM, ByteRun1-compressed: 1, 4 or 8 planes with a
// colour map, or 24 planes for 24-bit pictures.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

bool sniffIlbm(std::span<const std::uint8_t> file);
bool readIlbm(std::span<const std::uint8_t> file, DecodeTarget& target);
bool writeIlbm(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

namespace ilbm {
constexpr std::uint8_t kNoCompression = 0, kByteRun1 = 1;
constexpr std::uint8_t kHasMask = 1;
constexpr std::uint32_t kHam = 0x800, kExtraHalfBrite = 0x80;
// Bytes of one plane of one row: rows are whole 16-bit words.
constexpr std::size_t planeRowBytes(std::size_t width) { return (width + 15) / 16 * 2; }
} // namespace ilbm

} // namespace zelbrix
