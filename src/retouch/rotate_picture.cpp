// Rotating by 90 degrees. A row of the old picture becomes a column of the new one, so a walk
// that writes one pixel per new row for each old pixel touches a new memory page at every pixel.
// The old rows are walked in bands instead: for each column the band's pixels land side by side
// in one new row. Each band's rows report their progress, in order, before the band is moved.
#include <algorithm>

#include "retouch/new_picture.h"
#include "retouch/packed_pixels.h"

namespace retouch {

namespace {

constexpr int kBand = 16;

// Clockwise: new (H - 1 - y, x) := old (x, y); counter-clockwise: new (y, W - 1 - x) := old (x, y).
bool rotate(const TDib& picture, TDib& made, bool clockwise, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int W = h.biWidth;
    const int H = h.biHeight;
    if (!MakeLike(picture, H, W, make, made))
        return false;
    packed::forDepth(h.biBitCount, [&]<int Bits>() {
        using P = packed::Pixels<Bits>;
        const std::uint8_t* from[kBand];
        for (int y0 = 0; y0 < H; y0 += kBand) {
            const int n = std::min(kBand, H - y0);
            for (int i = 0; i < n; ++i) {
                progress(zelbrix::rowPercent(y0 + i, H));
                from[i] = packed::rowFromTop(picture, y0 + i);
            }
            for (int x = 0; x < W; ++x) {
                std::uint8_t* to = packed::rowFromTop(made, clockwise ? x : W - 1 - x);
                if (clockwise)
                    for (int i = 0; i < n; ++i)
                        P::put(to, H - 1 - (y0 + i), P::get(from[i], x));
                else
                    for (int i = 0; i < n; ++i)
                        P::put(to, y0 + i, P::get(from[i], x));
            }
        }
    });
    return true;
}

} // namespace

bool RotateLeft(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    return rotate(picture, made, false, progress, make);
}

bool RotateRight(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    return rotate(picture, made, true, progress, make);
}

} // namespace retouch
