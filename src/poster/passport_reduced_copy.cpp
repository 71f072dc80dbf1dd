/*
 * Builds a nearest-neighbour reduced copy of a picture for the passport preview, keeping its depth
 * and palette.
 */
#include "poster/passport_reduced_copy.h"

#include <cstdint>

#include "image/dib_access.h"
#include "platform/zelbrix/zelbrix.h"

namespace poster {

void passportReducedCopy(TDib& out, const TDib& picture, int width, int height)
{
    const int colours = DibColorCount(picture);
    // A palette count is passed only up to 256 colours; deeper pictures pass 0.
    newdib(out, width, height, DibBitCount(picture), picture.BitmapInfo,
           colours <= 256 ? colours : 0);
    if (!out.Bits)
        return;
    const std::int64_t W = DibWidth(picture);
    const std::int64_t H = DibHeight(picture);
    for (int y = 0; y < height; ++y) {
        // 64-bit products keep H x y from overflowing. Example: H 1000, height 10, y 3 reads
        // source row 300.
        const int sy = int(H * y / height);
        for (int x = 0; x < width; ++x)
            setpixel(out, x, y, getpixel(picture, int(W * x / width), sy));
    }
}

} // namespace poster
