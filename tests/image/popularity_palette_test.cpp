// The popularity count: corners of the key ranges, the unstable sort's order of equal counts,
// halving at 65535, and the Windows colours around the counted ones.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/depth_reduction.h"
#include "image/depth_test_pictures.h"
#include "image/httables.h"
#include "image/popularity_palette.h"

namespace {

using depth_test::Rgb;

const zelbrix::Progress ignore = [](int) {};

// The quicksort exactly as written down, recursing on both parts.
void referenceSort(std::vector<std::uint16_t>& counts, std::vector<std::uint16_t>& keys, int L, int R)
{
    int i = L, j = R;
    const std::uint16_t p = counts[std::size_t((L + R) / 2)];
    do {
        while (counts[std::size_t(i)] < p)
            ++i;
        while (p < counts[std::size_t(j)])
            --j;
        if (i <= j) {
            std::swap(counts[std::size_t(i)], counts[std::size_t(j)]);
            std::swap(keys[std::size_t(i)], keys[std::size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (L < j)
        referenceSort(counts, keys, L, j);
    if (i < R)
        referenceSort(counts, keys, i, R);
}

TEST(SortHistogram, LeavesEqualCountsInTheOrderOfTheWrittenProcedure)
{
    std::mt19937 random(5);
    for (int spread : {1, 3, 40, 65536}) {
        std::vector<std::uint16_t> counts(32768), keys(32768);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            counts[k] = std::uint16_t(random() % unsigned(spread));
            keys[k] = std::uint16_t(k);
        }
        std::vector<std::uint16_t> wantCounts = counts, wantKeys = keys;
        referenceSort(wantCounts, wantKeys, 0, 32767);
        SortHistogram(counts.data(), keys.data(), 0, 32767);
        EXPECT_EQ(counts, wantCounts) << spread;
        EXPECT_EQ(keys, wantKeys) << spread;
    }
}

TEST(PopularityPalette, OneColourThenKeysOfCountZero)
{
    TDib picture = depth_test::makeDirect(6, 4, {200, 100, 50});
    PopularColourList popular{};
    ASSERT_TRUE(PopularityPalette(picture, 16, 5, popular, ignore));
    const std::vector<Rgb> want = {{192, 96, 32}, {64, 160, 96}, {64, 160, 64},  {64, 160, 32},
                                   {64, 160, 128}, {64, 160, 224}, {64, 160, 192}, {64, 160, 160},
                                   {64, 160, 0},   {64, 160, 96}, {64, 160, 64},  {64, 160, 32},
                                   {64, 160, 128}, {64, 160, 224}, {64, 160, 192}, {64, 160, 160}};
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_EQ(popular[k], want[k]) << "entry " << k;
    deldib(picture);
}

// Five white, five black and three (128, 64, 32): of the two equal counts the sort puts white
// first, and the colours are the lower corners of their ranges.
TEST(PopularityPalette, EqualCountsInTheSortsOrder)
{
    TDib picture = depth_test::makeDirect(13, 1, {128, 64, 32});
    for (int x = 0; x < 5; ++x) {
        setpixel(picture, x, 0, 0xFFFFFF);
        setpixel(picture, 5 + x, 0, 0);
    }
    PopularColourList popular{};
    ASSERT_TRUE(PopularityPalette(picture, 256, 4, popular, ignore));
    EXPECT_EQ(popular[0], (Rgb{240, 240, 240}));
    EXPECT_EQ(popular[1], (Rgb{0, 0, 0}));
    EXPECT_EQ(popular[2], (Rgb{128, 64, 32}));
    deldib(picture);
}

// A count about to pass 65535 halves every count: three pixels of B counted before it become 1,
// so the two pixels of C counted afterwards overtake them.
TEST(PopularityPalette, HalvingAt65535ReordersSmallCounts)
{
    const Rgb a{32, 32, 32}, b{64, 0, 0}, c{0, 64, 0};
    TDib picture = depth_test::makeDirect(256, 258, a);
    for (int x = 0; x < 3; ++x)
        setpixel(picture, x, 257, depth_test::packed(b)); // stored row 0 is counted first
    for (int x = 254; x < 256; ++x)
        setpixel(picture, x, 0, depth_test::packed(c)); // the top row is counted last
    PopularColourList popular{};
    ASSERT_TRUE(PopularityPalette(picture, 16, 5, popular, ignore));
    EXPECT_EQ(popular[0], a);
    EXPECT_EQ(popular[1], c);
    EXPECT_EQ(popular[2], b);
    deldib(picture);
}

TEST(PopularityPalette, EightBitPicturesCountTheirPaletteColours)
{
    TDib picture = depth_test::makePaletted(4, 2, 8, {{10, 20, 30}, {250, 250, 250}, {99, 99, 99}});
    for (int x = 0; x < 4; ++x)
        setpixel(picture, x, 0, 1);
    setpixel(picture, 0, 1, 2);
    PopularColourList popular{};
    ASSERT_TRUE(PopularityPalette(picture, 16, 4, popular, ignore));
    EXPECT_EQ(popular[0], (Rgb{240, 240, 240}));
    EXPECT_EQ(popular[1], (Rgb{0, 16, 16}));
    EXPECT_EQ(popular[2], (Rgb{96, 96, 96}));
    deldib(picture);
}

TEST(PopularityPalette, WindowsColoursStayAroundTheCountedOnes)
{
    TDib picture = depth_test::makeDirect(7, 5, {33, 66, 99});
    setpixel(picture, 0, 0, 0x102030);
    const ReductionChoices choices{ReductionMethod::NearestColour, true, true};
    TDib reduced = ReduceDepth(picture, 8, choices, ignore);
    ASSERT_NE(reduced.MemHandle, 0u);
    for (int k : {0, 1, 5, 9, 246, 250, 255})
        EXPECT_EQ(depth_test::logEntry(reduced, k), HalftonePalette[std::size_t(k)]) << "entry " << k;
    EXPECT_EQ(depth_test::logEntry(reduced, 10), (Rgb{32, 64, 96}));
    EXPECT_EQ(depth_test::logEntry(reduced, 11), (Rgb{16, 32, 48}));
    EXPECT_EQ(depth_test::shownColour(reduced, 3, 3), (Rgb{32, 64, 96}));
    deldib(reduced);
    deldib(picture);
}

} // namespace
