// Direct-colour and other header variants of bitmap files, read into 24 bits.
#include <gtest/gtest.h>

#include "platform/zelbrix/zelbrix.h"
#include "bmp_fixture.h"
#include "test_files.h"

namespace {

using fixture::BmpSpec;

// Writes the bytes to a temporary file, loads them with OpenDib and reads one pixel. It reports
// the loaded bit count when asked and frees the picture before returning. If loading fails, it
// returns a marker value instead of a pixel, so the comparison that follows fails.
std::uint32_t load24(const std::vector<std::uint8_t>& file, int x, int y, int* bits = nullptr)
{
    fixture::TempDir dir;
    const std::string path = dir.path("f.bmp");
    fixture::writeFile(path, file);
    TDib dib{};
    if (!OpenDib(dib, path.c_str(), 0, 0))
        return 0xDEADBEEF;
    if (bits)
        *bits = dib.BitmapInfo->bmiHeader.biBitCount;
    const std::uint32_t v = getpixel(dib, x, y);
    deldib(dib);
    return v;
}

TEST(BmpDepths, SixteenBitsFiveFiveFive)
{
    BmpSpec s;
    s.width = 2;
    s.height = 1;
    s.bitCount = 16;
    // pixel 0: red 31, green 0, blue 0; pixel 1: red 0, green 16, blue 31.
    s.pixels = {0x00, 0x7C, 0x1F, 0x02};
    int bits = 0;
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 0, &bits), 0xFF0000u);
    EXPECT_EQ(bits, 24);
    // Pixel 1 is the little-endian word 0x021F, with green 16 and blue 31. A 5-bit channel widens
    // by repeating its top bits, so 16 becomes 16<<3 | 16>>2 = 132 = 0x84, and 31 becomes 255.
    EXPECT_EQ(load24(fixture::makeBmp(s), 1, 0), 0x0084FFu);
}

TEST(BmpDepths, SixteenBitsWithFiveSixFiveFields)
{
    BmpSpec s;
    s.width = 1;
    s.height = 1;
    s.bitCount = 16;
    s.compression = 3;
    s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels = {0xE0, 0x07, 0, 0}; // green 63
    // The six green bits 0x07E0 hold 63, the largest value, which widens to 0xFF.
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 0), 0x00FF00u);
}

TEST(BmpDepths, ThirtyTwoBitsPlainAndWithFields)
{
    BmpSpec s;
    s.width = 1;
    s.height = 2;
    s.bitCount = 32;
    s.pixels = {0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x00}; // bottom row first
    // The first stored row is the bottom one, row 1 when counting from the top. Bytes 11 22 33 are
    // blue, green, red, giving 0x332211. The fourth byte is ignored.
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 1), 0x332211u);
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 0), 0x665544u);
    s.compression = 3;
    s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000}; // red in the low byte
    // With red in the lowest byte, the same bytes read as 0x112233.
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 1), 0x112233u);
}

TEST(BmpDepths, TopDownRows)
{
    BmpSpec s;
    s.width = 1;
    // A negative height stores rows top-down, so row 0 is the first stored row.
    s.height = -2;
    s.bitCount = 24;
    s.pixels = {1, 2, 3, 0, 4, 5, 6, 0}; // the top row first
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 0), 0x030201u);
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 1), 0x060504u);
    s.bitCount = 8;
    s.pixels = {42, 0, 0, 0, 43, 0, 0, 0};
    // An 8-bit picture keeps its palette index, so getpixel returns 42 rather than a colour.
    EXPECT_EQ(load24(fixture::makeBmp(s), 0, 0), 42u);
}

TEST(BmpDepths, CoreHeaderWithThreeByteColours)
{
    fixture::Bytes b;
    // Builds a file with the short 12-byte header by hand: width 3, height 1, 1 plane, 1 bit. The
    // pixels start at 14+12+6 = 32, just past the two 3-byte colours.
    b.raw({'B', 'M'}).u32(0).u32(0).u32(14 + 12 + 6);
    b.u32(12).u16(3).u16(1).u16(1).u16(1);
    b.raw({0, 0, 0, 10, 20, 30});  // black, then blue 10 green 20 red 30
    b.raw({0xA0, 0, 0, 0});        // pixels 1, 0, 1
    fixture::TempDir dir;
    const std::string path = dir.path("core.bmp");
    fixture::writeFile(path, b.data);
    TDib dib{};
    ASSERT_EQ(OpenDib(dib, path.c_str(), 0, 0), 1);
    // The byte 0xA0 is 1010 0000, so pixels 0 to 2 are indices 1, 0, 1. Palette entry 1 stores
    // blue, green, red, giving red 30.
    EXPECT_EQ(getpixel(dib, 0, 0), 1u);
    EXPECT_EQ(getpixel(dib, 1, 0), 0u);
    EXPECT_EQ(getpixel(dib, 2, 0), 1u);
    EXPECT_EQ(dib.LogPalette.palPalEntry[1].peRed, 30);
    deldib(dib);
}

TEST(BmpDepths, ShortColourTableEndsAtThePixelOffset)
{
    BmpSpec s;
    // The file says nothing about the colour count, so the 3-entry table can only be measured by
    // where the pixels begin, at 14+40+12.
    s.paletteEntries = 3; // an 8-bit file whose table has 3 entries and no count
    s.pixels = {2, 1, 0, 2, 0, 0, 0, 0};
    auto f = fixture::makeBmp(s);
    fixture::TempDir dir;
    const std::string path = dir.path("short.bmp");
    fixture::writeFile(path, f);
    TDib dib{};
    ASSERT_EQ(OpenDib(dib, path.c_str(), 0, 0), 1);
    // The palette is still filled out to 256 entries. Entry 2 comes from the fixture's pattern
    // 255-i, so its red is 253, and entries beyond the file stay zero.
    EXPECT_EQ(dib.LogPalette.palNumEntries, 256);
    EXPECT_EQ(dib.LogPalette.palPalEntry[2].peRed, 253);
    EXPECT_EQ(dib.LogPalette.palPalEntry[3].peRed, 0); // not in the file: black
    // The first stored byte, 2, belongs to the bottom row, which is y 1.
    EXPECT_EQ(getpixel(dib, 0, 1), 2u);
    deldib(dib);
}

} // namespace
