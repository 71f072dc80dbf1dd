// Mirroring: left to right pixel by pixel within each row; top to bottom by whole stored rows.
#include <cstring>

#include "retouch/new_picture.h"
#include "retouch/packed_pixels.h"

namespace retouch {

Geometry MirrorLeftRight(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int W = h.biWidth;
    const int H = h.biHeight;
    if (!MakeLike(picture, W, H, make, made))
        return Geometry::NoMemory;
    packed::forDepth(h.biBitCount, [&]<int Bits>() {
        for (int y = 0; y < H; ++y) {
            progress(zelbrix::rowPercent(y, H));
            const std::uint8_t* from = packed::rowFromTop(picture, y);
            std::uint8_t* to = packed::rowFromTop(made, y);
            for (int x = 0; x < W; ++x)
                packed::Pixels<Bits>::put(to, x, packed::Pixels<Bits>::get(from, W - 1 - x));
        }
    });
    return Geometry::Made;
}

Geometry MirrorTopBottom(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int H = h.biHeight;
    if (!MakeLike(picture, h.biWidth, H, make, made))
        return Geometry::NoMemory;
    // Both pictures have the same size and depth, so the same stride.
    const std::size_t stride = std::size_t(picture.BytesPerLine);
    for (int i = 0; i < H; ++i) {
        progress(zelbrix::rowPercent(i, H));
        std::memcpy(made.Bits + std::int64_t(H - 1 - i) * stride, picture.Bits + std::int64_t(i) * stride, stride);
    }
    return Geometry::Made;
}

} // namespace retouch
