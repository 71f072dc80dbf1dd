// Rotating by 90 degrees. A row of the old picture becomes a column of the new one, so a walk
// that writes one pixel per new row for each old pixel touches a new cache line at every pixel.
// The old rows are walked in bands instead, and each band in square tiles: a tile's old rows and
// its new rows both stay in the nearest cache while it is moved. Each band's rows report their
// progress, in order, before the band is moved.
#include <algorithm>
#include <cstring>

#include "retouch/new_picture.h"
#include "retouch/packed_pixels.h"

namespace retouch {

namespace {

// Rows per band and columns per tile: 64 pixels of 3 bytes are three cache lines, and the old
// and new rows of a tile together take 24 KB.
constexpr int kTile = 64;

template <int Bits>
struct Mover {
    using P = packed::Pixels<Bits>;
    // Old pixel x of the rows from[0..n) to new pixels at, at + 1, ... of row `to` (up) or at,
    // at - 1, ... (down).
    static void column(std::uint8_t* to, int at, const std::uint8_t* const* from, int n, int x, bool up)
    {
        if (up)
            for (int i = 0; i < n; ++i)
                P::put(to, at + i, P::get(from[i], x));
        else
            for (int i = 0; i < n; ++i)
                P::put(to, at - i, P::get(from[i], x));
    }
};

// Whole bytes: a plain copy per pixel, which the compiler keeps in registers.
template <int Bytes>
struct ByteMover {
    static void column(std::uint8_t* to, int at, const std::uint8_t* const* from, int n, int x, bool up)
    {
        std::uint8_t* t = to + std::ptrdiff_t(at) * Bytes;
        const std::ptrdiff_t source = std::ptrdiff_t(x) * Bytes;
        if (up)
            for (int i = 0; i < n; ++i)
                std::memcpy(t + std::ptrdiff_t(i) * Bytes, from[i] + source, Bytes);
        else
            for (int i = 0; i < n; ++i)
                std::memcpy(t - std::ptrdiff_t(i) * Bytes, from[i] + source, Bytes);
    }
};

template <>
struct Mover<8> : ByteMover<1> {};
template <>
struct Mover<24> : ByteMover<3> {};

// Clockwise: new (H - 1 - y, x) := old (x, y); counter-clockwise: new (y, W - 1 - x) := old (x, y).
Geometry rotate(const TDib& picture, TDib& made, bool clockwise, const zelbrix::Progress& progress, MakePicture make)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    const int W = h.biWidth;
    const int H = h.biHeight;
    if (!MakeLike(picture, H, W, make, made))
        return Geometry::NoMemory;
    packed::forDepth(h.biBitCount, [&]<int Bits>() {
        const std::uint8_t* from[kTile];
        for (int y0 = 0; y0 < H; y0 += kTile) {
            const int n = std::min(kTile, H - y0);
            for (int i = 0; i < n; ++i) {
                progress(zelbrix::rowPercent(y0 + i, H));
                from[i] = packed::rowFromTop(picture, y0 + i);
            }
            const int at = clockwise ? H - 1 - y0 : y0;
            for (int x0 = 0; x0 < W; x0 += kTile) {
                const int x1 = std::min(W, x0 + kTile);
                for (int x = x0; x < x1; ++x)
                    Mover<Bits>::column(packed::rowFromTop(made, clockwise ? x : W - 1 - x), at, from, n, x,
                                        !clockwise);
            }
        }
    });
    return Geometry::Made;
}

} // namespace

Geometry RotateLeft(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    return rotate(picture, made, false, progress, make);
}

Geometry RotateRight(const TDib& picture, TDib& made, const zelbrix::Progress& progress, MakePicture make)
{
    return rotate(picture, made, true, progress, make);
}

} // namespace retouch
