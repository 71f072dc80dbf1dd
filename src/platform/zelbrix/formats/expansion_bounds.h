#pragma once
// The most bytes one byte of compressed data can decode to, for the compressions whose claimed
// sizes the readers weigh against the file before anything is allocated.
#include <cstdint>

namespace zelbrix {

// Deflate: two bits (a length code and a distance code) copy at most 258 bytes.
constexpr std::uint64_t kMostInflatedPerByte = 1032;
// PackBits, and ILBM's ByteRun1, which is the same: two bytes repeat one byte at most 128 times.
constexpr std::uint64_t kMostUnpackedPerByte = 64;

} // namespace zelbrix
