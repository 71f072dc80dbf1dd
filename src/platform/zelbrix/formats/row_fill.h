#pragma once
// Runs of one value in a stored picture row, set whole bytes at a time: the backgrounds and runs
// that readers fill (a GIF screen around its frame, RLE bitmap runs, Targa repeat packets) then
// cost what copying the same bytes costs, not a pixel each.
#include <cstdint>

namespace zelbrix {

// Pixels [x, x + count) of a stored 1-, 4- or 8-bit row take the values that the same pixels have
// in a row whose every byte is `pattern`; the other pixels of the bytes at the run's edges keep
// theirs. A run of one index has that index repeated through the byte; a run of two indices that
// alternate from an even pixel on (as RLE4 codes them) is one pattern as well.
void fillPattern(std::uint8_t* row, int x, int count, int bitCount, std::uint8_t pattern);

// Pixels [x, x + count) of a stored row of a 1-, 4-, 8- or 24-bit picture take one value: a
// palette index (its low bits), or for 24 bits the colour as getpixel gives it, blue in the
// lowest byte. Nothing changes when count is 0 or less.
void fillRow(std::uint8_t* row, int x, int count, int bitCount, std::uint32_t value);

} // namespace zelbrix
