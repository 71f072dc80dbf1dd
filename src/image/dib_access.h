#pragma once
// The small accessors of a picture record, and the depth of the screen.
#include <cstdint>

#include "platform/zelbrix/tdib.h"

std::int32_t DibWidth(const TDib& dib);
std::int32_t DibHeight(const TDib& dib);
std::int32_t DibBitCount(const TDib& dib);
// PowerOfTwo(DibBitCount): 2, 16, 256 or 16,777,216.
std::int32_t DibColorCount(const TDib& dib);
// 1 for n <= 0, otherwise 1 doubled n times in 32-bit arithmetic.
std::int32_t PowerOfTwo(std::int32_t n);
// Asked afresh at every call, through a 1 x 1 bitmap compatible with the desktop.
std::int32_t ScreenBitsPerPixel();
