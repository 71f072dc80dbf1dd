// The checked size helper and the row layout of pictures that newdib makes.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Width and height are 64-bit so cases can pass values far past 32 bits; stride is the expected
// bytes per line and is 0, unused, in refused cases.
struct LayoutCase {
    std::int64_t width, height;
    int bits;
    std::int32_t stride;
};

TEST(DibLayout, RowsArePaddedToFourBytes)
{
    // The stride is width times bits rounded up to whole 32-bit words, in bytes: 9 pixels at 4
    // bits are 36 bits, two words, 8 bytes; 65535 pixels at 24 bits are 196605 bytes, padded to
    // 196608.
    const LayoutCase cases[] = {
        {1, 1, 24, 4}, {9, 3, 4, 8},   {33, 2, 1, 8},  {32, 1, 1, 4},  {1, 1, 1, 4},
        {4, 5, 8, 4},  {5, 5, 8, 8},   {3, 1, 24, 12}, {2, 1, 16, 4},  {3, 1, 16, 8},
        {1, 1, 32, 4}, {8, 2, 4, 4},   {65535, 1, 24, 196608},
    };
    for (const LayoutCase& c : cases) {
        const auto layout = zelbrix::dibLayout(c.width, c.height, c.bits);
        ASSERT_TRUE(layout) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(layout->bytesPerLine, c.stride) << c.width << "x" << c.bits;
        // imageSize is stride times height, compared in 64 bits.
        EXPECT_EQ(layout->imageSize, std::int64_t(c.stride) * c.height);
    }
}

TEST(DibLayout, RefusesWhatCannotBeHeld)
{
    // Refused: zero or negative sides, a side of 65536 where 65535 passes, depths 2, 0 and 7, and
    // sizes past the byte budget, such as 20000 by 20000 at 24 bits, 60000 bytes a row times 20000
    // rows, 1.2e9 bytes.
    const LayoutCase refused[] = {
        {0, 5, 8, 0},       {5, 0, 8, 0},          {-1, 5, 8, 0},     {5, -7, 24, 0},
        {65536, 1, 8, 0},   {1, 65536, 8, 0},      {10, 10, 2, 0},    {10, 10, 0, 0},
        {10, 10, 7, 0},     {65535, 65535, 24, 0}, {20000, 20000, 24, 0},
        {std::int64_t(1) << 40, 1, 8, 0}, {1, -(std::int64_t(1) << 40), 8, 0},
    };
    for (const LayoutCase& c : refused)
        EXPECT_FALSE(zelbrix::dibLayout(c.width, c.height, c.bits)) << c.width << "x" << c.height << "x" << c.bits;
}

TEST(DibLayout, BudgetIsOneGibibyteOfRows)
{
    // 16384 x 16384 at 32 bits is exactly 1 GiB; one row more passes it.
    EXPECT_TRUE(zelbrix::dibLayout(16384, 16384, 32));
    EXPECT_FALSE(zelbrix::dibLayout(16384, 16385, 32));
}

TEST(NewDib, RowLayoutOfEachDepth)
{
    // 7 pixels at 8 bits need 7 bytes, padded to 8; 320 bytes are already a multiple of four.
    const LayoutCase cases[] = {{1, 1, 24, 4}, {9, 2, 4, 8}, {33, 3, 1, 8}, {7, 2, 8, 8}, {320, 200, 8, 320}};
    for (const LayoutCase& c : cases) {
        TDib dib{};
        // No source colours are given; the record must come back with pixels, a memory handle and
        // a 40-byte header filled from the arguments.
        newdib(dib, int(c.width), int(c.height), c.bits, nullptr, 0);
        ASSERT_NE(dib.Bits, nullptr);
        EXPECT_NE(dib.MemHandle, 0u);
        EXPECT_EQ(dib.BytesPerLine, c.stride);
        EXPECT_EQ(dib.BitmapInfo->bmiHeader.biSizeImage, std::uint32_t(c.stride * c.height));
        EXPECT_EQ(dib.BitmapInfo->bmiHeader.biSize, 40u);
        EXPECT_EQ(dib.BitmapInfo->bmiHeader.biWidth, c.width);
        EXPECT_EQ(dib.BitmapInfo->bmiHeader.biHeight, c.height);
        EXPECT_EQ(dib.BitmapInfo->bmiHeader.biBitCount, c.bits);
        // Every byte, row padding included, starts as zero.
        for (std::int64_t i = 0; i < c.stride * c.height; ++i)
            ASSERT_EQ(dib.Bits[i], 0) << "byte " << i;
        deldib(dib);
    }
}

// newdib refuses 16 and 32 bits, which dibLayout accepts, and must refuse INT32_MAX squared, whose
// product does not fit in 32 bits.
TEST(NewDib, FailureAllocatesNothing)
{
    struct Case {
        int width, height, bits;
    } const refused[] = {
        {10, 10, 2}, {10, 10, 16}, {10, 10, 32}, {0, 10, 8},   {10, 0, 8},
        {-4, 10, 24}, {10, -4, 1}, {70000, 1, 8}, {30000, 30000, 24}, {INT32_MAX, INT32_MAX, 24},
    };
    // Counts taken before, so any refusal that leaves a GDI object or picture behind shows as a
    // difference at the end.
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    for (const Case& c : refused) {
        TDib dib;
        // Filling the record with 0xAB first means the null and zero checks see newdib clearing
        // these fields on failure, not leftovers of a zeroed record.
        std::memset(&dib, 0xAB, sizeof dib);
        newdib(dib, c.width, c.height, c.bits, nullptr, 0);
        EXPECT_EQ(dib.Bits, nullptr) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(dib.MemHandle, 0u);
        EXPECT_EQ(dib.PaletteHandle, 0u);
        deldib(dib); // owns nothing, so freeing it does nothing
    }
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

} // namespace
