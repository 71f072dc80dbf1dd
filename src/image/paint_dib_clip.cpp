#include "image/paint_dib_clip.h"

#include "platform/rtl/rounding.h"

namespace {

bool degenerate(const PaintRects& r)
{
    return r.SrcW <= 0 || r.SrcH <= 0 || r.DestW <= 0 || r.DestH <= 0;
}

// Round(a * b / divisor): the product in integers (64 bits, so that it cannot overflow), the
// quotient in extended precision.
std::int32_t scaled(std::int64_t a, std::int64_t b, std::int32_t divisor)
{
    return std::int32_t(rtl::Round(static_cast<long double>(a * b) / divisor));
}

} // namespace

bool ClipPaintRects(PaintRects& r, std::int32_t width, std::int32_t height)
{
    if (degenerate(r))
        return false;
    if (std::int64_t(r.SrcX) + r.SrcW > width) { // right: the right edge moves left
        const std::int32_t w = width - r.SrcX;
        r.DestW = scaled(r.DestW, w, r.SrcW);
        r.SrcW = w;
    }
    if (r.SrcY < 0) { // bottom: the bottom edge moves up
        const std::int32_t h = r.SrcH + r.SrcY;
        r.DestH = scaled(h, r.DestH, r.SrcH);
        r.SrcH = h;
        r.SrcY = 0;
    }
    if (std::int64_t(r.SrcY) + r.SrcH > height && r.SrcH > 0) { // top: the top edge moves down
        const std::int32_t h = height - r.SrcY;
        const std::int32_t n = scaled(r.DestH, h, r.SrcH);
        r.DestY += r.DestH - n;
        r.DestH = n;
        r.SrcH = h;
    }
    if (r.SrcX < 0 && r.SrcW > 0) { // left: the left edge moves right
        const std::int32_t w = r.SrcW + r.SrcX;
        const std::int32_t n = scaled(w, r.DestW, r.SrcW);
        r.DestX += r.DestW - n;
        r.DestW = n;
        r.SrcW = w;
        r.SrcX = 0;
    }
    return !degenerate(r);
}
