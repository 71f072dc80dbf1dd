#pragma once
// Pictures made through the library for the drawing routine's tests: every pixel and every
// palette entry distinct, so that a wrong source pixel shows.
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"

namespace paint_test {

// The value (index or packed colour) of pixel (x, y from the top).
inline std::uint32_t patternValue(int bits, int x, int y)
{
    switch (bits) {
    case 24: return std::uint32_t(x * 37 + y * 3) << 16 | std::uint32_t(y * 41 + 5) << 8 | ((x * y) & 0xFF);
    case 8: return std::uint32_t(x * 7 + y * 13) & 0xFF;
    case 4: return std::uint32_t(x + 5 * y) & 0x0F;
    default: return std::uint32_t((x * 3 + y * 5) / 2) & 1;
    }
}

// A width x height picture of the given depth, filled with patternValue; paletted ones get a
// palette of distinct colours. Free with deldib.
inline TDib makePicture(int width, int height, int bits)
{
    std::vector<std::uint8_t> source(sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD));
    auto* colours = reinterpret_cast<gdi::RGBQUAD*>(source.data() + sizeof(gdi::BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i)
        colours[i] = {gdi::BYTE(i), gdi::BYTE(255 - i), gdi::BYTE((i * 67) & 0xFF), 0};
    const int entries = bits == 24 ? 0 : 1 << bits;
    TDib dib;
    newdib(dib, width, height, bits, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), entries);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, patternValue(bits, x, y));
    return dib;
}

// The colour a device shows for pixel (x, y from the top) of the picture.
inline gdi::COLORREF pictureColour(const TDib& dib, int x, int y)
{
    const std::uint32_t v = getpixel(dib, x, y);
    if (dib.BitmapInfo->bmiHeader.biBitCount == 24)
        return gdi::RGB(gdi::BYTE(v >> 16), gdi::BYTE(v >> 8), gdi::BYTE(v));
    const gdi::RGBQUAD c = dib.BitmapInfo->bmiColors[v];
    return gdi::RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
}

} // namespace paint_test
