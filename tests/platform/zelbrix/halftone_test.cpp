// Halftoned 8-bit copies for palette screens.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// A 24-bit picture of w x h pixels all set to colour, given as 0xRRGGBB as the tests below read
// it.
TDib flat24(int w, int h, std::uint32_t colour)
{
    TDib dib{};
    newdib(dib, w, h, 24, nullptr, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setpixel(dib, x, y, colour);
    return dib;
}

// The mean red, green and blue that the copy shows over all its pixels.
void meanColour(const TDib& dib, double rgb[3])
{
    const int w = dib.BitmapInfo->bmiHeader.biWidth, h = dib.BitmapInfo->bmiHeader.biHeight;
    rgb[0] = rgb[1] = rgb[2] = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each pixel is an index into the copy's palette, so the mean is over the palette
            // colours shown, not over the indices.
            const auto& e = dib.LogPalette.palPalEntry[getpixel(dib, x, y)];
            rgb[0] += e.peRed;
            rgb[1] += e.peGreen;
            rgb[2] += e.peBlue;
        }
    // Division is in double; a 32 x 32 copy divides by 1024.
    for (int i = 0; i < 3; ++i)
        rgb[i] /= double(w) * h;
}

// A flat 13 x 7 colour must come back at the same size, 8 bits deep, with a realised palette.
TEST(Halftone, CopyIsEightBitsWithPaletteOfTheSameSize)
{
    TDib source = flat24(13, 7, 0x336699);
    TDib copy{};
    DIBHalftoneDIB(copy, source);
    ASSERT_NE(copy.Bits, nullptr);
    EXPECT_EQ(copy.BitmapInfo->bmiHeader.biWidth, 13);
    EXPECT_EQ(copy.BitmapInfo->bmiHeader.biHeight, 7);
    EXPECT_EQ(copy.BitmapInfo->bmiHeader.biBitCount, 8);
    EXPECT_EQ(copy.HasPalette, 1);
    EXPECT_NE(copy.PaletteHandle, 0u);
    // 0x336699 is a cube colour (51, 102, 153): every pixel is exactly that entry.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) {
            const auto& e = copy.LogPalette.palPalEntry[getpixel(copy, x, y)];
            ASSERT_TRUE(e.peRed == 0x33 && e.peGreen == 0x66 && e.peBlue == 0x99);
        }
    deldib(copy);
    deldib(source);
}

// Flat colours that need dithering must still average, over all 1024 pixels' palette colours,
// within 4 of each source channel.
TEST(Halftone, DitherKeepsTheMeanColour)
{
    const std::uint32_t colours[] = {0x7F3A10, 0x808080, 0x0A0A0A, 0xF0E0D0, 0x123456};
    for (std::uint32_t c : colours) {
        TDib source = flat24(32, 32, c);
        TDib copy{};
        DIBHalftoneDIB(copy, source);
        double mean[3];
        meanColour(copy, mean);
        EXPECT_NEAR(mean[0], (c >> 16) & 0xFF, 4.0) << std::hex << c;
        EXPECT_NEAR(mean[1], (c >> 8) & 0xFF, 4.0) << std::hex << c;
        EXPECT_NEAR(mean[2], c & 0xFF, 4.0) << std::hex << c;
        deldib(copy);
        deldib(source);
    }
}

// A grey source must use only grey entries, each within 8 levels of 0x5A, so dithering never mixes
// in colour.
TEST(Halftone, GreysStayGrey)
{
    TDib source = flat24(16, 16, 0x5A5A5A);
    TDib copy{};
    DIBHalftoneDIB(copy, source);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const auto& e = copy.LogPalette.palPalEntry[getpixel(copy, x, y)];
            ASSERT_TRUE(e.peRed == e.peGreen && e.peGreen == e.peBlue);
            ASSERT_LE(std::abs(int(e.peRed) - 0x5A), 8);
        }
    deldib(copy);
    deldib(source);
}

TEST(Halftone, ScaledCopyTakesTheNearestPixel)
{
    // Left half black, right half white, scaled from 8 x 2 to 4 x 5 and to 16 x 1.
    TDib source = flat24(8, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 4; x < 8; ++x)
            setpixel(source, x, y, 0xFFFFFF);
    TDib small{}, wide{};
    DIBHalftoneDIBXY(small, source, 4, 5);
    DIBHalftoneDIBXY(wide, source, 16, 1);
    ASSERT_NE(small.Bits, nullptr);
    ASSERT_NE(wide.Bits, nullptr);
    EXPECT_EQ(small.BitmapInfo->bmiHeader.biWidth, 4);
    EXPECT_EQ(small.BitmapInfo->bmiHeader.biHeight, 5);
    // From 8 columns to 4, destination columns 0 and 1 fall on source columns 0 to 3 and stay
    // black; the 5 rows all repeat the 2 source rows.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(small.LogPalette.palPalEntry[getpixel(small, x, y)].peRed, x < 2 ? 0 : 255);
    // From 8 columns to 16, each source pixel covers two, so the edge lands between columns 7 and
    // 8.
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(wide.LogPalette.palPalEntry[getpixel(wide, x, 0)].peRed, x < 8 ? 0 : 255);
    deldib(small);
    deldib(wide);
    deldib(source);
}

// Zero width, negative height, a 70000 x 70000 copy and a source without pixels are each refused.
// out keeps no pixels or memory handle, and the live counts show nothing was left allocated.
TEST(Halftone, RefusalsMakeNothing)
{
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    TDib source = flat24(4, 4, 0x102030);
    TDib out{};
    DIBHalftoneDIBXY(out, source, 0, 5);
    EXPECT_EQ(out.Bits, nullptr);
    DIBHalftoneDIBXY(out, source, 5, -1);
    EXPECT_EQ(out.Bits, nullptr);
    DIBHalftoneDIBXY(out, source, 70000, 70000);
    EXPECT_EQ(out.Bits, nullptr);
    TDib empty{};
    DIBHalftoneDIB(out, empty);
    EXPECT_EQ(out.Bits, nullptr);
    EXPECT_EQ(out.MemHandle, 0u);
    deldib(source);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

} // namespace
