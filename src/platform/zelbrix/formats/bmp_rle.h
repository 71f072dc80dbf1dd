#pragma once
// The run-length codings of 4- and 8-bit bitmaps.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace zelbrix::bmp {

// Walks an RLE4 or RLE8 body for a picture of width x height. Without a target it only checks;
// with one it writes the pixels into the target's rows and reports progress. False when a run
// passes the end of its stored row (the width padded to 4 bytes) or the last row, or the body ends before the end-of-bitmap code
// while rows are still open.
bool decodeRle(std::span<const std::uint8_t> body, int width, int height, bool rle4,
               DecodeTarget* target);

// Appends the coding of one row of pixel indices (one per byte), ending with end-of-line.
void encodeRleRow(std::span<const std::uint8_t> pixels, bool rle4, std::vector<std::uint8_t>& out);

} // namespace zelbrix::bmp
