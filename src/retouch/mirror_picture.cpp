// Mirroring: left to right pixel by pixel within each row; top to bottom by whole stored rows.
#include <cstring>

#include "retouch/packed_pixels.h"
#include "retouch/picture_replacement.h"

namespace retouch {

bool MirrorLeftRight(TDib& picture, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int W = h.biWidth;
    const int H = h.biHeight;
    return ReplaceWithNew(picture, W, H, make, [&](const TDib& old, TDib& made) {
        packed::forDepth(h.biBitCount, [&]<int Bits>() {
            for (int y = 0; y < H; ++y) {
                progress(zelbrix::rowPercent(y, H));
                const std::uint8_t* from = packed::rowFromTop(old, y);
                std::uint8_t* to = packed::rowFromTop(made, y);
                for (int x = 0; x < W; ++x)
                    packed::Pixels<Bits>::put(to, x, packed::Pixels<Bits>::get(from, W - 1 - x));
            }
        });
    });
}

bool MirrorTopBottom(TDib& picture, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int W = h.biWidth;
    const int H = h.biHeight;
    return ReplaceWithNew(picture, W, H, make, [&](const TDib& old, TDib& made) {
        // Both pictures have the same size and depth, so the same stride.
        const std::size_t stride = std::size_t(old.BytesPerLine);
        for (int i = 0; i < H; ++i) {
            progress(zelbrix::rowPercent(i, H));
            std::memcpy(made.Bits + std::int64_t(H - 1 - i) * stride, old.Bits + std::int64_t(i) * stride, stride);
        }
    });
}

} // namespace retouch
