// The popularity count: corners of the key ranges, the unstable sort's order of equal counts,
// halving at 65535, and the Windows colours around the counted ones.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/depth_reduction.h"
#include "image/depth_test_pictures.h"
#include "image/httables.h"
#include "image/popularity_palette.h"
#include "support/case_names.h"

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

// The count written out pixel by pixel, stored rows from the bottom, with the halving at 65535.
PopularColourList referencePopularity(const TDib& picture, int count, int shift)
{
    std::vector<std::uint16_t> counts(32768, 0), keys(32768);
    for (std::size_t k = 0; k < keys.size(); ++k)
        keys[k] = std::uint16_t(k);
    const int w = picture.BitmapInfo->bmiHeader.biWidth;
    const int h = picture.BitmapInfo->bmiHeader.biHeight;
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = depth_test::shownColour(picture, x, y);
            const std::size_t key = std::size_t((c[0] >> shift) * 1024 + (c[1] >> shift) * 32 + (c[2] >> shift));
            if (counts[key] == 65535)
                for (std::uint16_t& n : counts)
                    n = std::uint16_t(n >> 1);
            ++counts[key];
        }
    SortHistogram(counts.data(), keys.data(), 0, 32767);
    PopularColourList out{};
    for (int k = 0; k < count; ++k) {
        const int key = keys[std::size_t(32767 - k)];
        out[std::size_t(k)] = {std::uint8_t((key >> 10) << shift), std::uint8_t(((key >> 5) & 31) << shift),
                               std::uint8_t((key & 31) << shift)};
    }
    return out;
}

// Pictures whose counts pass 65535 many times: a dominant colour in long runs (halving in the
// middle of a run), as single pixels among noise, and rows that change from one kind to the
// other, so that a row is counted the other way than the one before it.
enum class Rows { LongRuns, Noise, Alternating };

struct HalvingCase {
    Rows rows;
    int bits;
};

// Colour index of pixel (x, y) among 48 colours, 0 the dominant one.
int colourAt(Rows rows, int x, int y, std::mt19937& random)
{
    const bool runs = rows == Rows::LongRuns || (rows == Rows::Alternating && (y / 3) % 2 == 0);
    if (runs)
        return (x + 13 * y) % 700 < 500 ? 0 : 1 + (x / 37 + y) % 47;
    return random() % 10 < 7 ? 0 : 1 + int(random() % 47);
}

class PopularityHalving : public ::testing::TestWithParam<HalvingCase> {};

TEST_P(PopularityHalving, CountsAsPixelByPixel)
{
    const HalvingCase c = GetParam();
    std::mt19937 random(8);
    std::vector<Rgb> colours = {{200, 100, 50}};
    for (int i = 1; i < 48; ++i)
        colours.push_back({std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())});
    const int w = 1500, h = 300;
    TDib picture = c.bits == 8 ? depth_test::makePaletted(w, h, 8, colours) : depth_test::makeDirect(w, h, {0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = colourAt(c.rows, x, y, random);
            setpixel(picture, x, y, c.bits == 8 ? std::uint32_t(i) : depth_test::packed(colours[std::size_t(i)]));
        }
    for (const auto& [count, shift] : {std::pair{256, 4}, std::pair{16, 5}}) {
        PopularColourList popular{};
        ASSERT_TRUE(PopularityPalette(picture, count, shift, popular, ignore));
        EXPECT_EQ(popular, referencePopularity(picture, count, shift)) << count << " colours";
    }
    deldib(picture);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PopularityHalving,
                         ::testing::Values(HalvingCase{Rows::LongRuns, 24}, HalvingCase{Rows::Noise, 24},
                                           HalvingCase{Rows::Alternating, 24}, HalvingCase{Rows::LongRuns, 8},
                                           HalvingCase{Rows::Alternating, 8}),
                         testsupport::CaseNumber());

TEST(PopularityPalette, WindowsColoursStayAroundTheCountedOnes)
{
    TDib picture = depth_test::makeDirect(7, 5, {33, 66, 99});
    setpixel(picture, 0, 0, 0x102030);
    const ReductionChoices choices{ReductionMethod::NearestColour, true, true};
    TDib reduced = ReduceDepth(picture, 8, choices, ignore).picture;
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
