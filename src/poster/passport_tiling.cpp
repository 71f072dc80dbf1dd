#include "poster/passport_tiling.h"

#include <algorithm>
#include <cstdint>

#include "platform/rtl/rounding.h"

namespace poster {

bool passportTilingPossible(const PassFractions& f)
{
    return f.width > 0 && f.spacing >= 0;
}

namespace {

// Hands every photo placed in the rectangle, in order, to `place`.
template <typename Place>
void tilePassportPhotos(const PassFractions& f, int left, int top, int right, int bottom, Place place)
{
    if (right - left < 1 || bottom - top < 1 || !passportTilingPossible(f))
        return;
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
        place(PassPhoto{int(x), int(y), int(x2), int(y2)});
        x = rtl::Trunc(gapX + x2);
    }
}

} // namespace

std::vector<PassPhoto> passportPhotos(const PassFractions& f, int left, int top, int right, int bottom)
{
    std::vector<PassPhoto> photos;
    tilePassportPhotos(f, left, top, right, bottom, [&photos](const PassPhoto& p) { photos.push_back(p); });
    return photos;
}

std::int64_t drawablePassportPhotos(const PassFractions& f, int left, int top, int right, int bottom)
{
    std::int64_t count = 0;
    tilePassportPhotos(f, left, top, right, bottom, [&count](const PassPhoto& p) { count += p.drawable() ? 1 : 0; });
    return count;
}

int passportProgress(int placed, int previewCount)
{
    if (previewCount <= 0)
        return -1;
    return int(std::min<std::int64_t>(std::int64_t(placed) * 100 / previewCount, 100));
}

} // namespace poster
