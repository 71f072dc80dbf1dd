#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/dib_access.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/resize_sampling.h"
#include "support/case_names.h"

namespace {

std::uint32_t valueMask(int bits)
{
    return bits == 24 ? 0xFFFFFFu : (1u << bits) - 1;
}

// A picture of random pixels; for paletted depths its palette is the library's default.
TDib randomPicture(int w, int h, int bits, unsigned seed)
{
    TDib dib{};
    newdib(dib, w, h, bits, nullptr, 0);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setpixel(dib, x, y, random() & valueMask(bits));
    return dib;
}

TDib blankLike(const TDib& source, int w, int h)
{
    TDib dib{};
    const int bits = DibBitCount(source);
    newdib(dib, w, h, bits, source.BitmapInfo, bits == 24 ? 0 : 1 << bits);
    return dib;
}

std::uint32_t channel(std::uint32_t colour, int c)
{
    return (colour >> (8 * c)) & 0xFF;
}

// The target pixel at column x and row yTop (from the top), written out from the rules without
// tables or pointers: the step, the source position and the blend per channel.
std::uint32_t expectedPixel(const TDib& source, int newW, int newH, bool interpolate, int x, int yTop)
{
    const int W = DibWidth(source), H = DibHeight(source), bits = DibBitCount(source);
    const int fx = W * 1024 / newW, fy = H * 1024 / newH;
    const int sx = (x * fx) >> 10, ax = (x * fx) % 1024;
    if (bits == 1)
        return getpixel(source, sx, (yTop * fy) >> 10);
    // The other depths walk stored rows from the bottom.
    const int y = newH - 1 - yTop;
    const int sy = (y * fy) >> 10, ay = (y * fy) % 1024;
    const auto at = [&](int column, int storedRow) { return getpixel(source, column, H - 1 - storedRow); };
    if (bits != 24 || !interpolate || newW < W || newH < H)
        return at(sx, sy);
    const int sx1 = std::min(sx + 1, W - 1), sy1 = std::min(sy + 1, H - 1);
    std::uint32_t result = 0;
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t a = (channel(at(sx, sy), c) * (1024 - ax) + channel(at(sx1, sy), c) * ax) >> 10;
        const std::uint32_t b = (channel(at(sx, sy1), c) * (1024 - ax) + channel(at(sx1, sy1), c) * ax) >> 10;
        result |= ((a * (1024 - ay) + b * ay) >> 10) << (8 * c);
    }
    return result;
}

const ResizeProgress kNoProgress = [](int) {};

} // namespace

struct ResizeCase {
    int bits;
    int w, h, newW, newH;
    bool interpolate;
};

class ResizeAgainstReference : public ::testing::TestWithParam<ResizeCase> {};

// Every pixel of the result, and nothing of the source changes.
TEST_P(ResizeAgainstReference, EveryPixel)
{
    const ResizeCase& c = GetParam();
    TDib source = randomPicture(c.w, c.h, c.bits, unsigned(c.w * 31 + c.newW));
    TDib target = blankLike(source, c.newW, c.newH);
    ASSERT_NE(target.Bits, nullptr);
    const std::vector<std::uint8_t> before(source.Bits, source.Bits + source.BitmapInfo->bmiHeader.biSizeImage);
    ResizeDibPixels(source, target, c.interpolate, kNoProgress);
    int wrong = 0;
    for (int y = 0; y < c.newH && wrong < 5; ++y)
        for (int x = 0; x < c.newW && wrong < 5; ++x) {
            const std::uint32_t want = expectedPixel(source, c.newW, c.newH, c.interpolate, x, y);
            const std::uint32_t got = getpixel(target, x, y);
            if (got != want) {
                ADD_FAILURE() << "pixel " << x << ", " << y << ": " << got << " instead of " << want;
                ++wrong;
            }
        }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), source.Bits));
    deldib(target);
    deldib(source);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizeAgainstReference,
    ::testing::Values(
        // Enlarging, shrinking, both at once, one way each, and the same size.
        ResizeCase{24, 7, 5, 13, 11, true}, ResizeCase{24, 7, 5, 13, 11, false},
        ResizeCase{24, 7, 5, 3, 2, true}, ResizeCase{24, 7, 5, 13, 3, true},
        ResizeCase{24, 7, 5, 7, 5, true}, ResizeCase{24, 7, 5, 7, 9, true},
        ResizeCase{24, 1, 1, 5, 3, true}, ResizeCase{24, 5, 3, 1, 1, true},
        ResizeCase{24, 3, 1, 2000, 1, true}, ResizeCase{24, 3, 1, 2000, 1, false},
        ResizeCase{24, 333, 257, 1001, 771, true},
        ResizeCase{8, 7, 5, 13, 11, true}, ResizeCase{8, 7, 5, 3, 2, false}, ResizeCase{8, 9, 9, 17, 4, false},
        ResizeCase{4, 7, 5, 13, 11, true}, ResizeCase{4, 7, 5, 3, 2, false}, ResizeCase{4, 9, 3, 4, 7, false},
        ResizeCase{4, 1, 1, 3, 3, false},
        ResizeCase{1, 7, 5, 13, 11, true}, ResizeCase{1, 7, 5, 3, 2, false}, ResizeCase{1, 33, 9, 65, 4, false},
        ResizeCase{1, 41, 3, 9, 17, false}),
    testsupport::CaseNumber());

// A 2 x 2 picture grown to 4 x 4: steps of 512, so odd target columns and rows lie halfway
// between two source pixels, and the last ones take the clamped partner, the last pixel itself.
TEST(ResizeBlend, TwoByTwoToFourByFour)
{
    TDib source{};
    newdib(source, 2, 2, 24, nullptr, 0);
    // Stored row 0 (the bottom row): blue 0 and 200; stored row 1 (top): blue 100 and 40.
    setpixel(source, 0, 1, 0);
    setpixel(source, 1, 1, 200);
    setpixel(source, 0, 0, 100);
    setpixel(source, 1, 0, 40);
    TDib target = blankLike(source, 4, 4);
    EXPECT_EQ(ResizeStepsFor(2, 2, 4, 4).fx, 512);
    ResizeDibPixels(source, target, true, kNoProgress);
    // Stored rows of the target from the bottom, columns from the left (blue only).
    const std::uint32_t expected[4][4] = {
        {0, 100, 200, 200},  // stored row 0 samples source row 0
        {50, 85, 120, 120},  // halfway to row 1: (0 + 100) / 2, ...
        {100, 70, 40, 40},   // source row 1
        {100, 70, 40, 40},   // clamped: row 1 with itself
    };
    for (int r = 0; r < 4; ++r)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(getpixel(target, x, 3 - r), expected[r][x]) << "stored row " << r << ", column " << x;
    deldib(target);
    deldib(source);
}

// Shrinking never blends, and a flat picture stays flat when blended.
TEST(ResizeBlend, OnlyWhenNoAxisShrinks)
{
    TDib source{};
    newdib(source, 5, 5, 24, nullptr, 0);
    EXPECT_TRUE(ResizeBlends(source, 5, 5, true));
    EXPECT_TRUE(ResizeBlends(source, 9, 5, true));
    EXPECT_FALSE(ResizeBlends(source, 9, 4, true));
    EXPECT_FALSE(ResizeBlends(source, 4, 9, true));
    EXPECT_FALSE(ResizeBlends(source, 9, 9, false));
    TDib paletted{};
    newdib(paletted, 5, 5, 8, nullptr, 0);
    EXPECT_FALSE(ResizeBlends(paletted, 9, 9, true));

    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            setpixel(source, x, y, 0xFFC801);
    TDib target = blankLike(source, 23, 17);
    ResizeDibPixels(source, target, true, kNoProgress);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            ASSERT_EQ(getpixel(target, x, y), 0xFFC801u) << x << ", " << y;
    deldib(target);
    deldib(paletted);
    deldib(source);
}

// Shrinking 3 rows to 2 keeps the top two rows of a 1-bit picture but the bottom two of the
// others, since they walk stored rows.
TEST(ResizeRows, KeptRowsDependOnTheDepth)
{
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        TDib source{};
        newdib(source, 1, 3, bits, nullptr, 0);
        for (int y = 0; y < 3; ++y)
            setpixel(source, 0, y, std::uint32_t(y == 0 ? 0 : 1)); // the top row differs
        TDib target = blankLike(source, 1, 2);
        ResizeDibPixels(source, target, false, kNoProgress);
        EXPECT_EQ(getpixel(target, 0, 0), bits == 1 ? 0u : 1u);
        EXPECT_EQ(getpixel(target, 0, 1), 1u);
        deldib(target);
        deldib(source);
    }
}

TEST(ResizeProgressValues, BeforeEveryTargetRowInOrder)
{
    const struct {
        int newH;
        std::vector<int> percents;
    } cases[] = {{1, {0}}, {2, {0, 100}}, {5, {0, 25, 50, 75, 100}}, {4, {0, 33, 66, 100}}};
    for (const auto& c : cases) {
        TDib source = randomPicture(3, 3, 24, 1);
        TDib target = blankLike(source, 2, c.newH);
        std::vector<int> seen;
        ResizeDibPixels(source, target, true, [&](int p) { seen.push_back(p); });
        EXPECT_EQ(seen, c.percents) << c.newH;
        deldib(target);
        deldib(source);
    }
}
