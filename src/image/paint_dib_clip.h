#pragma once
// The clipping of PaintDib: a source rectangle that reaches past the picture is cut to it, and
// the destination is cut by the same fraction on the same side.
#include <cstdint>

struct PaintRects {
    std::int32_t DestX, DestY, DestW, DestH;
    std::int32_t SrcX, SrcY, SrcW, SrcH; // SrcY is the bottom row, counted from the bottom

    bool operator==(const PaintRects&) const = default;
};

// Cuts right, bottom, top and left in this order, each new destination size the rounded
// (halves to even) quotient of an integer product and the old source size. False when nothing
// is left to draw: a size of 0 or less before or after.
bool ClipPaintRects(PaintRects& r, std::int32_t width, std::int32_t height);
