// StretchDIBits, SetDIBitsToDevice, SetDIBits and StretchBlt on the raster device: exact pixels
// for every DIB depth, stretched up and down, from bottom-up source rectangles.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/dib_fixture.h"

namespace gdi {
namespace {

using test::makeDib;

// A different value at every pixel (within what the depth can hold).
std::function<std::uint32_t(int, int)> pattern(int bitCount)
{
    // Red and green step with the column and row. At x 12 red is 481, and both makeDib and
    // dibColor cut it to 225 with BYTE, so the expectations still agree. The 4-bit values repeat
    // every few pixels. In the 1-bit case the term x / 3 shifts the parity every third column, so
    // row 0 reads 0, 1, 0, 0, 1, 0 rather than simply alternating.
    return [bitCount](int x, int y) -> std::uint32_t {
        switch (bitCount) {
        case 24: return std::uint32_t(x * 40 + 1) << 16 | std::uint32_t(y * 30 + 2) << 8 | (x ^ y);
        case 8: return std::uint32_t(x + 16 * y) & 0xFF;
        case 4: return std::uint32_t(x + 3 * y) & 0x0F;
        default: return std::uint32_t(x + y + x / 3) & 1;
        }
    };
}

// The parameter is the DIB's bits per pixel.
class DibDepth : public ::testing::TestWithParam<int> {};

TEST_P(DibDepth, OneToOneReproducesEveryPixel)
{
    const int bits = GetParam();
    const auto value = pattern(bits);
    // Width 13 leaves every depth with row padding: 24-bit rows hold 39 bytes in a stride of 40,
    // 4-bit rows end on half a byte in a stride of 8, and 1-bit rows use 2 of 4 bytes.
    const test::TestDib dib = makeDib(13, 7, bits, value);
    // Pixels of the new device where nothing was drawn read back white, which the border checks
    // below rely on.
    const HDC dc = CreateDeviceDC(CreateRasterDevice(20, 10, 24));
    // The expected answer is the count of source scan lines, 7, not a success flag.
    EXPECT_EQ(StretchDIBits(dc, 3, 2, 13, 7, 0, 0, 13, 7, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(GetPixel(dc, 3 + x, 2 + y), test::dibColor(dib, x, y, value)) << x << "," << y;
    // (2, 2) is the column left of the destination and (16, 8) the column right of it, since 3 +
    // 13 = 16.
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255)); // nothing outside the destination
    EXPECT_EQ(GetPixel(dc, 16, 8), RGB(255, 255, 255));

    // Unstretched, through SetDIBitsToDevice, the same.
    const HDC other = CreateDeviceDC(CreateRasterDevice(20, 10, 24));
    EXPECT_EQ(SetDIBitsToDevice(other, 3, 2, 13, 7, 0, 0, 0, 7, dib.bits.data(), dib.info(),
                                DIB_RGB_COLORS),
              7);
    // The whole surfaces must be equal, borders included.
    EXPECT_EQ(RasterImage(other), RasterImage(dc));
    DeleteDC(other);
    DeleteDC(dc);
}

TEST_P(DibDepth, BottomUpSourceRectangle)
{
    // ySrc counts from the bottom row: rows 1 and 2 from the bottom of a 6-row bitmap are rows
    // 3 and 4 from the top.
    const int bits = GetParam();
    const auto value = pattern(bits);
    const test::TestDib dib = makeDib(9, 6, bits, value);
    const HDC dc = CreateDeviceDC(CreateRasterDevice(4, 2, 24));
    // The source rectangle's top row, counted from the top, is 6 - 1 - 2 = 3. The picture stays
    // upright, so destination row 0 gets row 3 and row 1 gets row 4, and columns 5 to 8 end at the
    // bitmap's right edge.
    StretchDIBits(dc, 0, 0, 4, 2, 5, 1, 4, 2, dib.bits.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(GetPixel(dc, x, y), test::dibColor(dib, 5 + x, 3 + y, value));
    DeleteDC(dc);
}

// Both parameterised tests run once for each of the four depths.
INSTANTIATE_TEST_SUITE_P(Depths, DibDepth, ::testing::Values(1, 4, 8, 24));

// Columns of a one-row 24-bit bitmap stretched to destWidth, as source column numbers.
std::vector<int> stretchedColumns(int srcWidth, int destWidth)
{
    // The column number is stored as blue, the low byte of the 24-bit value, so GetBValue gives
    // back which source column was sampled; this holds for up to 256 columns.
    const test::TestDib dib = makeDib(srcWidth, 1, 24, [](int x, int) { return std::uint32_t(x); });
    const HDC dc = CreateDeviceDC(CreateRasterDevice(destWidth, 1, 24));
    StretchDIBits(dc, 0, 0, destWidth, 1, 0, 0, srcWidth, 1, dib.bits.data(), dib.info(),
                  DIB_RGB_COLORS, SRCCOPY);
    std::vector<int> columns;
    for (int x = 0; x < destWidth; ++x)
        columns.push_back(GetBValue(GetPixel(dc, x, 0)));
    DeleteDC(dc);
    return columns;
}

TEST(DibStretch, NearestPixelUpAndDown)
{
    // The lists agree with taking each destination column's centre, (d + 0.5) * src / dest, and
    // rounding down, with a centre exactly on a column boundary going to the left. For 2 to 5,
    // column 2 lands on 1.0 and expects column 0. For 7 to 3 the centres 1.17, 3.5 and 5.83 give
    // 1, 3 and 5.
    EXPECT_EQ(stretchedColumns(2, 4), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(stretchedColumns(2, 5), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(stretchedColumns(3, 7), (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(stretchedColumns(4, 2), (std::vector<int>{0, 2}));
    EXPECT_EQ(stretchedColumns(3, 1), (std::vector<int>{1}));
    EXPECT_EQ(stretchedColumns(7, 3), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(stretchedColumns(5, 5), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DibStretch, StretchesBothAxesOfAPalettedBitmap)
{
    const auto value = pattern(4);
    const test::TestDib dib = makeDib(3, 2, 4, value);
    const HDC dc = CreateDeviceDC(CreateRasterDevice(6, 4, 24));
    // Doubling in both axes, so each destination pixel (x, y) shows source (x / 2, y / 2); the
    // 3-wide 4-bit rows end on half a byte.
    StretchDIBits(dc, 0, 0, 6, 4, 0, 0, 3, 2, dib.bits.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(GetPixel(dc, x, y), test::dibColor(dib, x / 2, y / 2, value));
    DeleteDC(dc);
}

TEST(DibStretch, CapabilitiesSwitchTheCallsOff)
{
    const test::TestDib dib = makeDib(4, 4, 8, pattern(8));
    const HDC dc = CreateDeviceDC(CreateRasterDevice(4, 4, 24));
    // A new device reports exactly these four capabilities.
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS), RC_STRETCHDIB | RC_DIBTODEV | RC_BITBLT | RC_STRETCHBLT);
    // SetRasterCaps replaces the whole set. Without RC_STRETCHDIB the stretch fails with
    // GDI_ERROR, while the refusals further on answer 0.
    SetRasterCaps(dc, RC_DIBTODEV | RC_BITBLT);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              GDI_ERROR);
    // Still white: the refused call drew nothing.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    SetRasterCaps(dc, RC_STRETCHDIB);
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 4, 4, 0, 0, 0, 4, dib.bits.data(), dib.info(),
                                DIB_RGB_COLORS),
              0);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 4, 4), 0u); // no bitmaps without RC_BITBLT
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    DeleteDC(dc);
}

TEST(DibStretch, RefusesWhatItCannotRead)
{
    test::TestDib dib = makeDib(4, 4, 8, pattern(8));
    const HDC dc = CreateDeviceDC(CreateRasterDevice(4, 4, 24));
    // Only SRCCOPY is drawn; SRCPAINT is refused with 0.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, 0x00EE0086 /* SRCPAINT */),
              0);
    // A zero destination width is refused as well.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 0, 4, 0, 0, 4, 4, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
    // The header is changed in place through the writable info(). It is set back to BI_RGB before
    // the next case, so that only the bit count differs there.
    dib.info()->bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
    dib.info()->bmiHeader.biCompression = BI_RGB;
    dib.info()->bmiHeader.biBitCount = 16;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
    // None of the refused calls touched the surface.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    DeleteDC(dc);
}

TEST(DibStretch, SourceOutsideTheBitmapDrawsNothingThere)
{
    const test::TestDib dib = makeDib(2, 2, 24, [](int, int) { return 0x000000u; });
    const HDC dc = CreateDeviceDC(CreateRasterDevice(4, 2, 24));
    // Columns 0 to 3 of a 2-pixel-wide bitmap: only the first two exist.
    StretchDIBits(dc, 0, 0, 4, 2, 0, 0, 4, 2, dib.bits.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    // The two real columns are drawn black; columns 2 and 3 would read outside the bitmap and stay
    // white.
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 3, 0), RGB(255, 255, 255));
    DeleteDC(dc);
}

TEST(DibStretch, BitmapThroughMemoryContextMatchesTheDirectStretch)
{
    const auto value = pattern(24);
    const test::TestDib dib = makeDib(10, 8, 24, value);
    const HDC direct = CreateDeviceDC(CreateRasterDevice(15, 9, 24));
    const HDC viaBitmap = CreateDeviceDC(CreateRasterDevice(15, 9, 24));
    // Taken after both devices exist, so only the bitmap and memory context made below are counted
    // against it.
    const int before = LiveObjectCount();

    // The top half: ySrc 4 from the bottom is row 0 from the top in the bitmap.
    StretchDIBits(direct, 1, 1, 13, 7, 2, 4, 7, 4, dib.bits.data(), dib.info(), DIB_RGB_COLORS,
                  SRCCOPY);
    const HBITMAP bitmap = CreateCompatibleBitmap(viaBitmap, 10, 8);
    const HDC memory = CreateCompatibleDC(viaBitmap);
    // SetDIBits loads all 8 scan lines into the compatible bitmap, which is then addressed from
    // the top, so the same top half starts at y 0 in the StretchBlt below.
    EXPECT_EQ(SetDIBits(viaBitmap, bitmap, 0, 8, dib.bits.data(), dib.info(), DIB_RGB_COLORS), 8);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    // This is the same 7 by 4 to 13 by 7 stretch as the direct call, so both paths must pick the
    // same nearest pixels for the images to match; StretchBlt answers 1.
    EXPECT_EQ(StretchBlt(viaBitmap, 1, 1, 13, 7, memory, 2, 0, 7, 4, SRCCOPY), 1);
    // The original object goes back into the memory context before the context and the bitmap are
    // deleted, and the count check after this proves none of them is left.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);

    EXPECT_EQ(RasterImage(viaBitmap), RasterImage(direct));
    EXPECT_EQ(LiveObjectCount(), before);

    // Without RC_STRETCHBLT, StretchBlt is refused with 0.
    SetRasterCaps(viaBitmap, RC_BITBLT | RC_DIBTODEV | RC_STRETCHDIB);
    const HDC memory2 = CreateCompatibleDC(viaBitmap);
    EXPECT_EQ(StretchBlt(viaBitmap, 0, 0, 2, 2, memory2, 0, 0, 1, 1, SRCCOPY), 0);
    DeleteDC(memory2);
    DeleteDC(viaBitmap);
    DeleteDC(direct);
}

TEST(DibStretch, PaletteDeviceMapsDibColoursToTheRealisedPalette)
{
    // Reddish (240, 16, 16) at x 0 and bluish (16, 16, 240) at x 1.
    const test::TestDib dib = makeDib(2, 1, 24, [](int x, int) { return x == 0 ? 0xF01010u : 0x1010F0u; });
    const HDC dc = CreateDeviceDC(CreateRasterDevice(2, 1, 8));
    // PALETTEENTRY order is red, green, blue, flags, so entry 0 is blue and entry 1 red; the
    // pixels match by colour, not by index.
    LOGPALETTE lp{PALVERSION, 2, {}};
    lp.palPalEntry[0] = {0, 0, 255, 0};
    lp.palPalEntry[1] = {255, 0, 0, 0};
    const HPALETTE palette = CreatePalette(&lp);
    const HPALETTE old = SelectPalette(dc, palette, 0);
    RealizePalette(dc);
    StretchDIBits(dc, 0, 0, 2, 1, 0, 0, 2, 1, dib.bits.data(), dib.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    SelectPalette(dc, old, 0);
    DeleteObject(palette);
    DeleteDC(dc);
}

} // namespace
} // namespace gdi
