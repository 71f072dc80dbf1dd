#pragma once
// Pictures for the colour-depth tests: made through the library, with chosen palettes and pixels.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"

namespace depth_test {

using Rgb = std::array<std::uint8_t, 3>;

// A paletted picture (1, 4 or 8 bits) whose palette starts with `colours` (red, green, blue);
// all pixels 0. Free with deldib.
inline TDib makePaletted(int width, int height, int bits, const std::vector<Rgb>& colours)
{
    std::vector<std::uint8_t> source(sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD));
    auto* table = reinterpret_cast<gdi::RGBQUAD*>(source.data() + sizeof(gdi::BITMAPINFOHEADER));
    for (std::size_t i = 0; i < colours.size(); ++i)
        table[i] = {colours[i][2], colours[i][1], colours[i][0], 0};
    TDib dib;
    newdib(dib, width, height, bits, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()),
           int(colours.size()));
    return dib;
}

inline std::uint32_t packed(Rgb c)
{
    return std::uint32_t(c[0]) << 16 | std::uint32_t(c[1]) << 8 | c[2];
}

// A 24-bit picture of one colour. Free with deldib.
inline TDib makeDirect(int width, int height, Rgb colour)
{
    TDib dib;
    newdib(dib, width, height, 24, nullptr, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, packed(colour));
    return dib;
}

// A 24-bit picture of random colours, the same for the same seed. Free with deldib.
inline TDib makeRandomDirect(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    TDib dib;
    newdib(dib, width, height, 24, nullptr, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, random() & 0xFFFFFF);
    return dib;
}

inline Rgb logEntry(const TDib& dib, int i)
{
    const gdi::PALETTEENTRY& e = dib.LogPalette.palPalEntry[i];
    return {e.peRed, e.peGreen, e.peBlue};
}

inline Rgb tableEntry(const TDib& dib, int i)
{
    const gdi::RGBQUAD* table = dib.BitmapInfo->bmiColors;
    return {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue};
}

// The colour pixel (x, y from the top) shows, through the logical palette for paletted pictures.
inline Rgb shownColour(const TDib& dib, int x, int y)
{
    const std::uint32_t v = getpixel(dib, x, y);
    if (dib.BitmapInfo->bmiHeader.biBitCount == 24)
        return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    return logEntry(dib, int(v));
}

} // namespace depth_test
