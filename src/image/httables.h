#pragma once
// Fixed palettes and the ordered dither onto the halftone palette: constant tables only.
#include <array>
#include <cstdint>

// v div 51 and v mod 51 for v = 0..255.
extern const std::array<std::uint8_t, 256> DivBy51;
extern const std::array<std::uint8_t, 256> ModBy51;
// 6 x i and 36 x i for the cube levels i = 0..5.
extern const std::array<std::uint8_t, 6> Times6;
extern const std::array<std::uint8_t, 6> Times36;
// Dither thresholds 0..50, indexed (x and 7) * 8 + (y and 7).
extern const std::array<std::uint8_t, 64> Halftone8x8;
// HalftonePalette index of each point of the 6 x 6 x 6 cube, indexed r + 6g + 36b.
extern const std::array<std::uint8_t, 216> CubeToPalette;
// Entries as red, green, blue.
extern const std::array<std::array<std::uint8_t, 3>, 256> HalftonePalette;
extern const std::array<std::array<std::uint8_t, 3>, 16> StdPalette16;

// The HalftonePalette index for a colour at column x, row y (y = 0 is the bottom row, as the
// rows are stored). Only the low three bits of x and y count. Lookups and comparisons only.
std::uint8_t OrderedDitherIndex(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                std::int32_t x, std::int32_t y);
