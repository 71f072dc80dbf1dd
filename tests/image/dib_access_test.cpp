// The record accessors and the screen-depth query.
#include <gtest/gtest.h>

#include "image/dib_access.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

TEST(DibAccess, PowerOfTwo)
{
    // PowerOfTwo gives 1 for zero and any negative n, wraps to INT32_MIN at 31 and gives 0 from 32
    // up.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 1}, {-3, 1}, {INT32_MIN, 1}, {1, 2}, {4, 16}, {8, 256}, {24, 16777216}, {30, 1 << 30},
        {31, INT32_MIN}, {32, 0}, {40, 0},
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(PowerOfTwo(n), expected) << n;
}

TEST(DibAccess, SizeDepthAndColours)
{
    const struct {
        int w, h, bits, colours;
    } cases[] = {{33, 2, 1, 2}, {9, 5, 4, 16}, {320, 200, 8, 256}, {1, 1, 24, 16777216}};
    for (const auto& c : cases) {
        TDib dib{};
        newdib(dib, c.w, c.h, c.bits, nullptr, 0);
        ASSERT_NE(dib.Bits, nullptr);
        EXPECT_EQ(DibWidth(dib), c.w);
        EXPECT_EQ(DibHeight(dib), c.h);
        EXPECT_EQ(DibBitCount(dib), c.bits);
        EXPECT_EQ(DibColorCount(dib), c.colours);
        deldib(dib);
    }
}

TEST(DibAccess, ScreenBitsPerPixelAsksTheScreenEachTimeAndFreesWhatItMakes)
{
    const int objects = gdi::LiveObjectCount();
    // The override makes the query report a chosen depth; 0 ends it, after which only a positive
    // depth is required.
    gdi::SetScreenBitsOverride(8);
    EXPECT_EQ(ScreenBitsPerPixel(), 8);
    gdi::SetScreenBitsOverride(24);
    EXPECT_EQ(ScreenBitsPerPixel(), 24);
    gdi::SetScreenBitsOverride(0);
    EXPECT_GT(ScreenBitsPerPixel(), 0);
    // Each query must release any screen object it makes, so the live count is unchanged after
    // three calls.
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

} // namespace
