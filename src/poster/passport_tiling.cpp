#include "poster/passport_tiling.h"

#include <algorithm>
#include <cstdint>

#include "platform/rtl/rounding.h"

namespace poster {

bool passportTilingPossible(const PassFractions& f)
{
    return f.width > 0 && f.spacing >= 0;
}

std::vector<PassPhoto> passportPhotos(const PassFractions& f, int left, int top, int right,
                                      int bottom)
{
    std::vector<PassPhoto> photos;
    if (right - left < 1 || bottom - top < 1 || !passportTilingPossible(f))
        return photos;
    // Products and sums in extended precision before each cut; the edge tests compare the
    // integer edge with the fractional sum. Coordinates are 64-bit: a very tall picture makes a
    // photo's bottom edge far larger than the page before the tiling stops.
    const long double W = right - left;
    const long double H = bottom - top;
    const long double borderX = W * f.border;
    const long double borderY = H * f.border;
    const long double photoW = W * f.width;
    const long double photoH = H * f.height;
    const long double gapX = W * f.spacing;
    const long double gapY = H * f.spacing;

    std::int64_t x = rtl::Trunc(borderX + left);
    std::int64_t y = rtl::Trunc(borderY + top);
    for (;;) {
        std::int64_t x2 = rtl::Trunc(photoW + x);
        std::int64_t y2 = rtl::Trunc(photoH + y);
        // At least one pixel, so that the row always moves on.
        if (x2 <= x)
            x2 = x + 1;
        if (y2 <= y)
            y2 = y + 1;
        if (x2 + borderX > right) {
            // The next row starts below the bottom edge of the row just ended; its first photo
            // takes no one-pixel minimum.
            x = rtl::Trunc(borderX + left);
            y = rtl::Trunc(gapY + y2);
            x2 = rtl::Trunc(photoW + x);
            y2 = rtl::Trunc(photoH + y);
        }
        if (y2 + borderY > bottom)
            break;
        photos.push_back({int(x), int(y), int(x2), int(y2)});
        x = rtl::Trunc(gapX + x2);
    }
    return photos;
}

int passportProgress(int placed, int previewCount)
{
    if (previewCount <= 0)
        return -1;
    return int(std::min<std::int64_t>(std::int64_t(placed) * 100 / previewCount, 100));
}

} // namespace poster
