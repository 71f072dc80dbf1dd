// Lowering the colour depth: the branch for each pair of depths and method, the pixel rules,
// the progress of the loops, and refusals that leave nothing behind.
#include <gtest/gtest.h>

#include <vector>

#include "image/depth_reduction.h"
#include "image/depth_test_pictures.h"
#include "image/httables.h"
#include "image/mydither.h"
#include "platform/zelbrix/dib_store.h"
#include "support/case_names.h"

namespace {

using depth_test::Rgb;

// Percents reported by the reduction under test; tests clear it before a call whose progress they
// check.
std::vector<int> recorded;
const zelbrix::Progress record = [](int percent) { recorded.push_back(percent); };

// Each method with both further choices false.
constexpr ReductionChoices kNearestStd{ReductionMethod::NearestColour, false, false};
constexpr ReductionChoices kDitherStd{ReductionMethod::OrderedDither, false, false};
constexpr ReductionChoices kErrorStd{ReductionMethod::FloydSteinberg, false, false};

struct ThresholdCase {
    int bits;
    Rgb colour;
    // The index every pixel must reduce to: 0 is black and 1 is white in the result's palette.
    std::uint32_t bit;
};

class ThresholdToOneBit : public ::testing::TestWithParam<ThresholdCase> {};

// A plain mean for 24-bit sources, a weighted sum for paletted ones.
TEST_P(ThresholdToOneBit, MeanOrWeightedSum)
{
    const ThresholdCase c = GetParam();
    // A 24-bit source is filled with the colour; a paletted one holds it at entry 1 and every
    // pixel is then set to 1, since pixels start at 0.
    TDib source = c.bits == 24 ? depth_test::makeDirect(3, 2, c.colour)
                               : depth_test::makePaletted(3, 2, c.bits, {{1, 2, 3}, c.colour});
    if (c.bits != 24)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                setpixel(source, x, y, 1);
    TDib reduced = ReduceDepth(source, 1, kNearestStd, record).picture;
    ASSERT_NE(reduced.MemHandle, 0u);
    EXPECT_EQ(reduced.BitmapInfo->bmiHeader.biBitCount, 1);
    EXPECT_EQ(depth_test::logEntry(reduced, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(depth_test::logEntry(reduced, 1), (Rgb{255, 255, 255}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(getpixel(reduced, x, y), c.bit);
    deldib(reduced);
    deldib(source);
}

// Green (0, 255, 0) has mean 85, so the 24-bit source gives black while paletted sources give
// white; grey 128 gives white and (127, 127, 128), mean 127.3, gives black; pure blue from 8 bits
// gives black.
INSTANTIATE_TEST_SUITE_P(Colours, ThresholdToOneBit,
                         ::testing::Values(ThresholdCase{24, {0, 255, 0}, 0}, ThresholdCase{8, {0, 255, 0}, 1},
                                           ThresholdCase{4, {0, 255, 0}, 1}, ThresholdCase{24, {128, 128, 128}, 1},
                                           ThresholdCase{8, {128, 128, 128}, 1}, ThresholdCase{24, {127, 127, 128}, 0},
                                           ThresholdCase{8, {0, 0, 255}, 0}),
                         testsupport::CaseNumber());

// Nearest entry and ordered dither write stored rows directly; an odd width checks the nibbles.
TEST(ReduceDepth, NearestEntryAndOrderedDitherPixelForPixel)
{
    // Random colours from seed 3; width 9 is odd, so a 4-bit row ends in half a byte.
    TDib source = depth_test::makeRandomDirect(9, 5, 3);
    const struct {
        int target;
        ReductionChoices choices;
        bool ordered;
    } cases[] = {{8, kNearestStd, false}, {4, kNearestStd, false}, {4, kDitherStd, false}, {8, kDitherStd, true}};
    for (const auto& c : cases) {
        TDib reduced = ReduceDepth(source, c.target, c.choices, record).picture;
        ASSERT_NE(reduced.MemHandle, 0u);
        EXPECT_EQ(reduced.BitmapInfo->bmiHeader.biBitCount, c.target);
        for (int k = 0; k < (1 << c.target); ++k)
            ASSERT_EQ(depth_test::logEntry(reduced, k),
                      c.target == 8 ? HalftonePalette[std::size_t(k)] : StdPalette16[std::size_t(k)]);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 9; ++x) {
                const Rgb colour = depth_test::shownColour(source, x, y);
                // The dither pattern is taken at 4 - y, the row counted from the bottom of this
                // 5-row picture; the nearest entry is the one the platform's own palette lookup
                // finds.
                const std::uint32_t want =
                    c.ordered ? OrderedDitherIndex(colour[0], colour[1], colour[2], x, 4 - y)
                              : gdi::GetNearestPaletteIndex(reduced.PaletteHandle,
                                                            gdi::RGB(colour[0], colour[1], colour[2]));
                EXPECT_EQ(getpixel(reduced, x, y), want) << c.target << " bits at " << x << "," << y;
            }
        deldib(reduced);
    }
    deldib(source);
}

TEST(ReduceDepth, EightBitSourceToFourBitsByNearestEntry)
{
    // Only three entries are set; pixels hold 0 except (1, 0) at 1 and (4, 1) at 2.
    TDib source = depth_test::makePaletted(5, 2, 8, {{250, 5, 5}, {5, 5, 250}, {120, 120, 120}});
    setpixel(source, 1, 0, 1);
    setpixel(source, 4, 1, 2);
    TDib reduced = ReduceDepth(source, 4, kNearestStd, record).picture;
    ASSERT_NE(reduced.MemHandle, 0u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            const Rgb colour = depth_test::shownColour(source, x, y);
            EXPECT_EQ(getpixel(reduced, x, y),
                      gdi::GetNearestPaletteIndex(reduced.PaletteHandle, gdi::RGB(colour[0], colour[1], colour[2])));
        }
    // Entry 1, (5, 5, 250), must land on the 16-colour palette's pure blue.
    EXPECT_EQ(depth_test::shownColour(reduced, 1, 0), (Rgb{0, 0, 255}));
    deldib(reduced);
    deldib(source);
}

// Error diffusion serves the Floyd-Steinberg choice everywhere and the ordered dither for 1 bit.
TEST(ReduceDepth, ErrorDiffusionWhereChosenAndForOrderedDitherToOneBit)
{
    // Each result must equal a direct Floyd-Steinberg run into a fresh picture of the same size
    // and palette.
    TDib source = depth_test::makeRandomDirect(11, 6, 8);
    const struct {
        int target;
        ReductionChoices choices;
    } cases[] = {{1, kErrorStd}, {1, kDitherStd}, {4, kErrorStd}, {8, kErrorStd}};
    for (const auto& c : cases) {
        TDib reduced = ReduceDepth(source, c.target, c.choices, record).picture;
        ASSERT_NE(reduced.MemHandle, 0u);
        TDib expected;
        // Takes the result's header and all 2^target palette entries, so both runs choose from the
        // same colours.
        newdib(expected, 11, 6, c.target, reduced.BitmapInfo, 1 << c.target);
        // This run also adds to the shared progress vector, which this test does not check.
        ASSERT_TRUE(FloydSteinbergDither(source, expected, record));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x)
                EXPECT_EQ(getpixel(reduced, x, y), getpixel(expected, x, y)) << c.target << " bits at " << x << "," << y;
        deldib(expected);
        deldib(reduced);
    }
    deldib(source);
}

TEST(ReduceDepth, ProgressOfEveryLoopThatRuns)
{
    TDib source = depth_test::makeDirect(4, 3, {9, 9, 9});
    // A 3-row source gives 0, 50, 100 for each pass over its rows; with the further choices set,
    // the lists hold two such passes with extra zeros around them, in the order listed.
    const struct {
        int target;
        ReductionChoices choices;
        std::vector<int> percents;
    } cases[] = {
        {1, kNearestStd, {0, 50, 100}},
        {8, kDitherStd, {0, 50, 100}},
        {4, {ReductionMethod::NearestColour, true, false}, {0, 0, 50, 100, 0, 0, 50, 100}},
        {8, {ReductionMethod::FloydSteinberg, true, true}, {0, 0, 50, 100, 0, 0, 0, 50, 100, 0}},
    };
    for (const auto& c : cases) {
        recorded.clear();
        TDib reduced = ReduceDepth(source, c.target, c.choices, record).picture;
        EXPECT_EQ(recorded, c.percents) << c.target;
        deldib(reduced);
    }
    deldib(source);
}

// Everything a reduction makes besides its result is freed; pairs that are not a reduction make
// nothing at all.
TEST(ReduceDepth, FreesWhatItMakesAndRefusesOtherPairs)
{
    TDib direct = depth_test::makeRandomDirect(6, 6, 1);
    TDib eight = depth_test::makePaletted(6, 6, 8, {{1, 2, 3}});
    TDib four = depth_test::makePaletted(6, 6, 4, {{1, 2, 3}});
    // Counts taken after the three sources exist, so each successful reduction must add one object
    // and one picture and nothing more.
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    for (int target : {1, 4, 8})
        for (ReductionMethod method :
             {ReductionMethod::NearestColour, ReductionMethod::OrderedDither, ReductionMethod::FloydSteinberg})
            for (bool optimised : {false, true}) {
                // Every target, method and first further choice, with the second always true; the
                // result must be the only thing left alive.
                TDib reduced = ReduceDepth(direct, target, {method, optimised, true}, record).picture;
                ASSERT_NE(reduced.MemHandle, 0u);
                EXPECT_EQ(gdi::LiveObjectCount(), objects + 1);
                EXPECT_EQ(zelbrix::LivePictureCount(), pictures + 1);
                deldib(reduced);
            }
    const struct {
        const TDib* source;
        int target;
    } refused[] = {{&direct, 24}, {&eight, 8}, {&four, 4}, {&four, 8}, {&eight, 24}};
    for (const auto& c : refused) {
        recorded.clear();
        const Reduction out = ReduceDepth(*c.source, c.target, kErrorStd, record);
        EXPECT_EQ(out.status, ReductionStatus::NotAReduction);
        EXPECT_EQ(out.picture.MemHandle, 0u);
        EXPECT_TRUE(recorded.empty());
    }
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    deldib(four);
    deldib(eight);
    deldib(direct);
}

} // namespace
