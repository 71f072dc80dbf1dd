#pragma once
// The drawing routine: a rectangle of a picture, scaled, into a rectangle of any device context
// (paint boxes and printer pages). It clips a source rectangle that reaches past the picture and
// shrinks the destination in proportion, selects and realises the picture's palette, halftones
// 24-bit pictures for palette screens when Halftone allows it, and falls back to resampling or to
// a bitmap for devices that cannot stretch device-independent bitmaps. SrcY is the bottom row of
// the source rectangle, counted from the picture's bottom row. Everything made is freed before it
// returns; the device context is left with COLORONCOLOR and its palette as it was.
#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/tdib.h"

void PaintDib(gdi::HDC DC, std::int32_t DestX, std::int32_t DestY, std::int32_t DestW,
              std::int32_t DestH, const TDib& Image, std::int32_t SrcX, std::int32_t SrcY,
              std::int32_t SrcW, std::int32_t SrcH, bool Halftone, gdi::DWORD Rop);
