#pragma once
// Pictures for the geometry operations' tests: every stored byte random first, so that padding
// and the bits beyond a row's last 1- or 4-bit pixel carry garbage that must not travel, then
// random pixel values; a palette of distinct colours. And the naive reference: the operations
// written out with getpixel and setpixel, pixel by pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/zelbrix/zelbrix.h"

namespace geometry_test {

struct Owned {
    TDib dib{};
    Owned() = default;
    explicit Owned(TDib d) : dib(d) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { deldib(dib); }
    int width() const { return dib.BitmapInfo->bmiHeader.biWidth; }
    int height() const { return dib.BitmapInfo->bmiHeader.biHeight; }
    int bits() const { return dib.BitmapInfo->bmiHeader.biBitCount; }
};

inline int entriesOf(int bits)
{
    return bits == 24 ? 0 : 1 << bits;
}

inline TDib makeRandomPicture(int width, int height, int bits, unsigned seed)
{
    std::vector<std::uint8_t> source(sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD));
    auto* colours = reinterpret_cast<gdi::RGBQUAD*>(source.data() + sizeof(gdi::BITMAPINFOHEADER));
    for (int i = 0; i < 256; ++i)
        colours[i] = {gdi::BYTE(i), gdi::BYTE(255 - i), gdi::BYTE((i * 67) & 0xFF), 0};
    TDib dib{};
    newdib(dib, width, height, bits, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), entriesOf(bits));
    std::mt19937 random(seed);
    const std::size_t size = std::size_t(dib.BytesPerLine) * height;
    for (std::size_t i = 0; i < size; ++i)
        dib.Bits[i] = std::uint8_t(random());
    const std::uint32_t mask = bits == 24 ? 0xFFFFFFu : (1u << bits) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, random() & mask);
    return dib;
}

// A new picture like `like` (depth and palette) of width x height, filled by fill(x, y) = source
// value, pixel by pixel.
template <typename Source>
TDib naive(const TDib& like, int width, int height, Source&& source)
{
    const int bits = like.BitmapInfo->bmiHeader.biBitCount;
    TDib out{};
    newdib(out, width, height, bits, like.BitmapInfo, entriesOf(bits));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(out, x, y, source(x, y));
    return out;
}

// Size, depth, stride, every stored byte (padding too) and the palette in both of its copies.
inline void expectSamePicture(const TDib& actual, const TDib& expected)
{
    const gdi::BITMAPINFOHEADER& a = actual.BitmapInfo->bmiHeader;
    const gdi::BITMAPINFOHEADER& e = expected.BitmapInfo->bmiHeader;
    ASSERT_EQ(a.biWidth, e.biWidth);
    ASSERT_EQ(a.biHeight, e.biHeight);
    ASSERT_EQ(a.biBitCount, e.biBitCount);
    ASSERT_EQ(actual.BytesPerLine, expected.BytesPerLine);
    EXPECT_EQ(a.biSizeImage, e.biSizeImage);
    EXPECT_EQ(std::memcmp(actual.Bits, expected.Bits, std::size_t(actual.BytesPerLine) * a.biHeight), 0);
    const int entries = entriesOf(a.biBitCount);
    EXPECT_EQ(actual.HasPalette, expected.HasPalette);
    EXPECT_EQ(std::memcmp(actual.BitmapInfo->bmiColors, expected.BitmapInfo->bmiColors,
                          sizeof(gdi::RGBQUAD) * std::size_t(entries)), 0);
    EXPECT_EQ(actual.LogPalette.palNumEntries, expected.LogPalette.palNumEntries);
    EXPECT_EQ(std::memcmp(actual.LogPalette.palPalEntry, expected.LogPalette.palPalEntry,
                          sizeof(gdi::PALETTEENTRY) * std::size_t(entries)), 0);
    if (entries > 0) {
        EXPECT_NE(actual.PaletteHandle, 0u);
    }
}

} // namespace geometry_test
