#pragma once
// Checks of what a TIFF directory claims against what its file holds, made before anything is
// allocated for the picture or its strips and tiles.
#include <cstdint>
#include <optional>
#include <span>

#include <tiffio.h>

namespace zelbrix {

// The most bytes that `stored` bytes of data in this compression can decode to, or nullopt when
// the codec has no bound of its own (fax codes, JPEG, and the others that can code a plain area
// in next to nothing).
std::optional<std::uint64_t> mostDecodedBytes(std::uint16_t compression, std::uint64_t stored);

// The most rows that `stored` bytes in this compression can code, or nullopt when it has no such
// bound: the fax codes take at least one bit a row.
std::optional<std::uint64_t> mostCodedRows(std::uint16_t compression, std::uint64_t stored);

// False when a strip or tile claims more decoded bytes or rows than the bytes it has in the file
// could give (only what lies inside the file counts, whatever the byte counts say), or, in a
// compression without a bound on bytes, when a tile is far larger than the picture.
bool stripsAccountForSizes(TIFF* tiff, std::uint64_t fileSize);

// True when the current directory as stored says palette but libtiff holds no colour map for it:
// libtiff drops a map of the wrong size and then reads an 8-bit palette file as greyscale.
bool paletteWithoutMap(TIFF* tiff, std::span<const std::uint8_t> file);

} // namespace zelbrix
