#pragma once
// The one nearest-pixel mapping of every stretch in this layer (StretchDIBits, StretchBlt, the
// raster device and the printer pages).
//
// Destination pixel d of a stretch from srcLen to destLen pixels takes source pixel
//     (ceil(step / 2) - 1 + d * step) >> 16,   step = trunc(65536 * (srcLen / destLen)),
// that is the centre of the destination pixel, sampled in 16.16 fixed point. It is exactly what
// QPainter::drawImage(QRect, QImage) without smoothing produces on a QImage, so a page that the
// printer draws through QPainter agrees pixel for pixel with our raster device. (Exact centre
// sampling, ((2d + 1) * srcLen) div (2 * destLen), differs from it where a centre falls on a
// pixel border and, for large enlargements, through the rounding of the step.)
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gdi {

inline int nearestSourceIndex(int d, int srcLen, int destLen)
{
    const std::int64_t step = std::int64_t(65536.0 * (double(srcLen) / double(destLen)));
    const std::int64_t start = std::int64_t(std::ceil(0.5 * double(step))) - 1;
    const std::int64_t s = (start + std::int64_t(d) * step) >> 16;
    return int(std::clamp<std::int64_t>(s, 0, srcLen - 1));
}

} // namespace gdi
