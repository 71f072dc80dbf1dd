// getpixel and setpixel against the stored layout of each depth.
#include <gtest/gtest.h>

#include <vector>

#include "platform/zelbrix/zelbrix.h"

namespace {

// Owns one TDib, made by newdib and released by deldib, so that each test inspects the raw bytes
// of a real picture.
class Picture {
public:
    Picture(int w, int h, int bits) { newdib(dib, w, h, bits, nullptr, 0); }
    ~Picture() { deldib(dib); }
    // Stored row r starts r × BytesPerLine bytes into Bits. Picture row y of h rows is stored row
    // h − 1 − y.
    std::uint8_t* storedRow(int r) const { return dib.Bits + r * dib.BytesPerLine; }
    TDib dib{};
};

TEST(Pixels, RowsAreStoredBottomUp)
{
    Picture p(3, 4, 8);
    // y 0 is the top row, so it is stored last, in stored row 3 of 4.
    setpixel(p.dib, 1, 0, 11); // the top row
    setpixel(p.dib, 2, 3, 22); // the bottom row
    EXPECT_EQ(p.storedRow(3)[1], 11);
    EXPECT_EQ(p.storedRow(0)[2], 22);
}

TEST(Pixels, FourBitsKeepTheEvenColumnInTheHighNibble)
{
    // Pixel 8 of 9 falls in byte 4, in the high nibble. Rewriting pixel 0 must change only that
    // nibble: 0xA5 becomes 0x35.
    Picture p(9, 1, 4);
    setpixel(p.dib, 0, 0, 0xA);
    setpixel(p.dib, 1, 0, 0x5);
    setpixel(p.dib, 8, 0, 0xF);
    EXPECT_EQ(p.storedRow(0)[0], 0xA5);
    EXPECT_EQ(p.storedRow(0)[4], 0xF0);
    setpixel(p.dib, 0, 0, 0x3);
    EXPECT_EQ(p.storedRow(0)[0], 0x35);
    EXPECT_EQ(getpixel(p.dib, 1, 0), 0x5u);
}

TEST(Pixels, OneBitLeftmostInTheMostSignificantBit)
{
    // Picture row 1 of 2 is stored row 0. Pixel 9 is bit 1 of byte 1, which is 0x40, and pixel 32
    // is the top bit of byte 4.
    Picture p(33, 2, 1);
    setpixel(p.dib, 0, 1, 1);
    setpixel(p.dib, 9, 1, 1);
    setpixel(p.dib, 32, 1, 1);
    EXPECT_EQ(p.storedRow(0)[0], 0x80);
    EXPECT_EQ(p.storedRow(0)[1], 0x40);
    EXPECT_EQ(p.storedRow(0)[4], 0x80);
    setpixel(p.dib, 0, 1, 0);
    EXPECT_EQ(p.storedRow(0)[0], 0x00);
    EXPECT_EQ(getpixel(p.dib, 9, 1), 1u);
    EXPECT_EQ(getpixel(p.dib, 9, 0), 0u);
}

TEST(Pixels, TwentyFourBitsStoreBlueGreenRed)
{
    Picture p(2, 1, 24);
    // Pixel 1 starts at byte 3, so bytes 3, 4 and 5 hold blue, green and red.
    setpixel(p.dib, 1, 0, 0x112233); // red 0x11, green 0x22, blue 0x33
    EXPECT_EQ(p.storedRow(0)[3], 0x33);
    EXPECT_EQ(p.storedRow(0)[4], 0x22);
    EXPECT_EQ(p.storedRow(0)[5], 0x11);
    EXPECT_EQ(getpixel(p.dib, 1, 0), 0x112233u);
}

TEST(Pixels, ValuesRoundTripAtEveryDepth)
{
    for (int bits : {1, 4, 8, 24}) {
        Picture p(13, 5, bits);
        // The mask keeps every value storable at the depth: 1, 15, 255 or 0xFFFFFF.
        const std::uint32_t mask = bits == 24 ? 0xFFFFFF : (1u << bits) - 1;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x)
                setpixel(p.dib, x, y, std::uint32_t(x * 37 + y * 101 + 5) * 2654435761u & mask);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(getpixel(p.dib, x, y), std::uint32_t(x * 37 + y * 101 + 5) * 2654435761u & mask)
                    << bits << " bits at " << x << "," << y;
    }
}

TEST(Pixels, OutsideThePictureNothingHappens)
{
    for (int bits : {1, 4, 8, 24}) {
        Picture p(5, 3, bits);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                setpixel(p.dib, x, y, 0xFFFFFF);
        const std::vector<std::uint8_t> before(p.dib.Bits, p.dib.Bits + p.dib.BytesPerLine * 3);
        // The list includes the extremes of int as well as points one past each edge. Every write
        // there must leave all bytes unchanged, and every read there must give 0.
        const int outside[][2] = {{-1, 0}, {5, 0}, {0, -1}, {0, 3}, {INT32_MIN, 1}, {1, INT32_MAX}};
        for (const auto& xy : outside) {
            setpixel(p.dib, xy[0], xy[1], 0);
            EXPECT_EQ(getpixel(p.dib, xy[0], xy[1]), 0u);
        }
        EXPECT_EQ(std::vector<std::uint8_t>(p.dib.Bits, p.dib.Bits + p.dib.BytesPerLine * 3), before) << bits;
    }
    // A zero-initialised TDib has no pixels at all, so every point is outside it.
    TDib empty{};
    setpixel(empty, 0, 0, 1);
    EXPECT_EQ(getpixel(empty, 0, 0), 0u);
}

} // namespace
