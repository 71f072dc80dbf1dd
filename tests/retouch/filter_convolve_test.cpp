#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "image/dib_access.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/filter_convolve.h"
#include "retouch/filter_table.h"
#include "support/case_names.h"
#include "support/filter_index.h"

namespace {

const FilterProgress kNoProgress = [](int) {};

TDib picture24(int w, int h)
{
    TDib dib{};
    newdib(dib, w, h, 24, nullptr, 0);
    return dib;
}

TDib randomPicture(int w, int h, unsigned seed)
{
    TDib dib = picture24(w, h);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setpixel(dib, x, y, random() & 0xFFFFFF);
    return dib;
}

void fill(TDib& dib, std::uint32_t colour)
{
    for (int y = 0; y < DibHeight(dib); ++y)
        for (int x = 0; x < DibWidth(dib); ++x)
            setpixel(dib, x, y, colour);
}

// The whole run as the retouch tab makes it: bordered copy, filter, copy freed.
void applyFilter(TDib& dib, const TFilterEntry& entry)
{
    TDib bordered = picture24(DibWidth(dib) + 4, DibHeight(dib) + 4);
    ASSERT_NE(bordered.Bits, nullptr);
    FillFilterBorder(dib, bordered, kNoProgress);
    ConvolveFromBorder(bordered, TransposeKernel(entry), dib, kNoProgress);
    deldib(bordered);
}

std::uint32_t channel(std::uint32_t colour, int c)
{
    return (colour >> (8 * c)) & 0xFF;
}

// The filter written out as plainly as it reads: clamp each neighbour into the picture, weigh
// it by the table's kernel as stored (row 0 two rows above the centre), divide, add, clamp.
std::uint32_t naiveFilterPixel(const TDib& original, const TFilterEntry& e, int x, int y)
{
    const int W = DibWidth(original), H = DibHeight(original);
    std::uint32_t result = 0;
    for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k) {
                const int px = std::clamp(x + k - 2, 0, W - 1);
                const int py = std::clamp(y + r - 2, 0, H - 1);
                sum += e.Kernel[r][k] * int(channel(getpixel(original, px, py), c));
            }
        const int v = std::clamp(sum / e.Divisor + e.Bias, 0, 255);
        result |= std::uint32_t(v) << (8 * c);
    }
    return result;
}

std::vector<std::uint8_t> bytesOf(const TDib& dib)
{
    return {dib.Bits, dib.Bits + dib.BitmapInfo->bmiHeader.biSizeImage};
}

} // namespace

struct FilterSize {
    int w, h;
};

class FilterAgainstReference : public ::testing::TestWithParam<FilterSize> {};

// Every filter of the table, every pixel, against the plain reference; the picture is tall
// enough in the last cases for its rows to be shared out among threads.
TEST_P(FilterAgainstReference, EveryFilterEveryPixel)
{
    const FilterSize& size = GetParam();
    const TDib original = randomPicture(size.w, size.h, unsigned(size.w * 1000 + size.h));
    for (int f = 0; f < FilterCount; ++f) {
        SCOPED_TRACE(FilterTable[f].FilterName);
        TDib dib = randomPicture(size.w, size.h, unsigned(size.w * 1000 + size.h));
        applyFilter(dib, FilterTable[f]);
        int wrong = 0;
        for (int y = 0; y < size.h && wrong < 3; ++y)
            for (int x = 0; x < size.w && wrong < 3; ++x) {
                const std::uint32_t want = naiveFilterPixel(original, FilterTable[f], x, y);
                if (getpixel(dib, x, y) != want) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << getpixel(dib, x, y)
                                  << " instead of " << want;
                    ++wrong;
                }
            }
        deldib(dib);
    }
    deldib(original);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FilterAgainstReference,
                         ::testing::Values(FilterSize{1, 1}, FilterSize{1, 7}, FilterSize{7, 1}, FilterSize{2, 3},
                                           FilterSize{5, 5}, FilterSize{13, 9}, FilterSize{31, 67},
                                           FilterSize{101, 203}),
                         testsupport::CaseNumber());

// Weights and divisors far beyond the table's take other paths through the sums and the
// division; they give what the plain reference gives.
TEST(FilterAgainstReference, LargeWeightsAndDivisors)
{
    TFilterEntry wide = FilterTable[0];
    const std::int32_t kernel[5][5] = {{0, 200, 0, -129, 0}, {1, 0, 0, 0, 0}, {0, 0, 900, 0, -300},
                                       {0, 0, 0, 0, 0}, {-1000, 0, 0, 0, 128}};
    std::memcpy(wide.Kernel, kernel, sizeof kernel);
    TFilterEntry huge = wide;
    huge.Divisor = 5000000;
    huge.Bias = 100;
    huge.Kernel[2][2] = 30000;
    for (TFilterEntry e : {wide, huge}) {
        for (int divisor : {e.Divisor, 7}) {
            e.Divisor = divisor;
            const TDib original = randomPicture(97, 23, unsigned(divisor));
            TDib dib = randomPicture(97, 23, unsigned(divisor));
            applyFilter(dib, e);
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 97; ++x)
                    ASSERT_EQ(getpixel(dib, x, y), naiveFilterPixel(original, e, x, y))
                        << x << ", " << y << ", divisor " << divisor;
            deldib(dib);
            deldib(original);
        }
    }
}

// Kernels that are a column times a row of whole numbers are summed in two passes, in 16 or
// 32 bits by the size of their weights; those that are one value over their rectangle but for
// a few weights take the passes for that value and the few on their own; others neither. Each
// gives what the plain reference gives, over a picture wider than one stretch of the sums.
TEST(FilterAgainstReference, ProductKernelsAndNearMisses)
{
    struct Case {
        const char* name;
        std::int32_t divisor, bias;
        std::int32_t kernel[5][5];
    };
    const Case cases[] = {
        {"one row, 1 2 3 2 1", 9, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 2, 3, 2, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {"one column at the left", 3, 10, {{2, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {"negative top row, corner", 7, 128, {{0, 0, 0, -2, -4}, {0, 0, 0, 3, 6}, {0, 0, 0, 0, 0}, {0, 0, 0, -1, -2}, {0, 0, 0, 0, 0}}},
        {"centre only", 2, 1, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {"weights past 16 bits", 1000, 5, {{0, 0, 0, 0, 0}, {0, 300, -600, 900, 0}, {0, 0, 0, 0, 0}, {0, -100, 200, -300, 0}, {0, 0, 0, 0, 0}}},
        {"16 bits just filled", 1, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 128}}},
        {"16 bits just passed", 1, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 128}}},
        {"huge divisor", 5000000, 3, {{0, 0, 0, 0, 0}, {0, 4000, 4000, 0, 0}, {0, 4000, 4000, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {"product but one weight", 9, 0, {{0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 2, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}},
        {"rows not multiples", 4, 0, {{0, 0, 0, 0, 0}, {0, 2, 4, 0, 0}, {0, 3, 6, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 0, 0}}},
        {"row with a gap", 6, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 4, 0, 1}, {1, 0, 4, 0, 1}, {0, 0, 0, 0, 0}}},
        {"one value past 16 bits, centre apart", 77, 9,
         {{-300, -300, -300, -300, -300}, {-300, -300, -300, -300, -300}, {-300, -300, 9000, -300, -300},
          {-300, -300, -300, -300, -300}, {-300, -300, -300, -300, -300}}},
        {"one value with holes", 40, 0, {{2, 2, 2, 2, 0}, {2, 2, 0, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, -7, 2}, {0, 2, 2, 2, 2}}},
        {"one value, centre past 16 bits", 30001, 0, {{0, 0, 0, 0, 0}, {0, -1, -1, -1, 0}, {0, -1, 30000, -1, 0}, {0, -1, -1, -1, 0}, {0, 0, 0, 0, 0}}},
    };
    constexpr int W = 777, H = 9; // 2331 bytes a row: one stretch and part of another
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFilterEntry e = FilterTable[0];
        e.Divisor = c.divisor;
        e.Bias = c.bias;
        std::memcpy(e.Kernel, c.kernel, sizeof c.kernel);
        const TDib original = randomPicture(W, H, 5);
        TDib dib = randomPicture(W, H, 5);
        applyFilter(dib, e);
        int wrong = 0;
        for (int y = 0; y < H && wrong < 3; ++y)
            for (int x = 0; x < W && wrong < 3; ++x)
                if (getpixel(dib, x, y) != naiveFilterPixel(original, e, x, y)) {
                    ADD_FAILURE() << "pixel " << x << ", " << y;
                    ++wrong;
                }
        deldib(dib);
        deldib(original);
    }
}

// The copy holds each picture pixel clamped into the picture, corners included, for x and y
// from -2 to W + 1 and H + 1.
TEST(FilterBorder, RepeatsTheNearestPixel)
{
    const TDib dib = randomPicture(5, 3, 7);
    TDib bordered = picture24(9, 7);
    FillFilterBorder(dib, bordered, kNoProgress);
    for (int y = -2; y <= 4; ++y)
        for (int x = -2; x <= 6; ++x)
            EXPECT_EQ(getpixel(bordered, x + 2, y + 2), getpixel(dib, std::clamp(x, 0, 4), std::clamp(y, 0, 2)))
                << x << ", " << y;
    deldib(bordered);
    deldib(dib);
}

TEST(FilterUndo, RestoresEveryByteFromTheCopy)
{
    for (const FilterSize size : {FilterSize{1, 1}, FilterSize{7, 5}, FilterSize{33, 40}}) {
        TDib dib = randomPicture(size.w, size.h, 3);
        const std::vector<std::uint8_t> before = bytesOf(dib);
        TDib bordered = picture24(size.w + 4, size.h + 4);
        FillFilterBorder(dib, bordered, kNoProgress);
        ConvolveFromBorder(bordered, TransposeKernel(FilterTable[filterIndex("Lithograph")]), dib, kNoProgress);
        EXPECT_NE(bytesOf(dib), before);
        RestoreFromBorder(bordered, dib, kNoProgress);
        // The last column and row included; the padding bytes were never written.
        EXPECT_EQ(bytesOf(dib), before) << size.w << " x " << size.h;
        deldib(bordered);
        deldib(dib);
    }
}

TEST(FilterExamples, FlatPictures)
{
    const struct {
        const char* filter;
        std::uint32_t result; // of a flat picture of 0x20C0F0
    } cases[] = {{"Weichzeichnen", 0x20C0F0},   {"Stark Weichzeichnen", 0x20C0F0}, {"Schärfen", 0x20C0F0},
                 {"Schwach Weichzeichnen", 0x20C0F0}, {"Ecken finden", 0},    {"Emboss", 0x808080},
                 {"Emboss vertikal", 0x808080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        TDib dib = picture24(9, 6);
        fill(dib, 0x20C0F0);
        applyFilter(dib, FilterTable[filterIndex(c.filter)]);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(getpixel(dib, x, y), c.result) << x << ", " << y;
        deldib(dib);
    }
}

// A vertical boundary: the horizontal edge finder marks the columns on both sides of it, and
// only where the picture gets brighter to the right; the vertical one does the same for a
// horizontal boundary, brighter below. The kernels apply as stored, not turned.
TEST(FilterExamples, EdgeFindersSeeOneDirection)
{
    const struct {
        const char* filter;
        bool vertical;      // boundary between rows rather than columns
        bool darkFirst;     // black left of (above) the boundary, white beyond
    } cases[] = {{"Ecken horizontal finden", false, true}, {"Ecken horizontal finden", false, false},
                 {"Ecken vertikal finden", true, true},    {"Ecken vertikal finden", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filter << (c.darkFirst ? " dark first" : " bright first"));
        TDib dib = picture24(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool beyond = (c.vertical ? y : x) >= 4;
                setpixel(dib, x, y, beyond == c.darkFirst ? 0xFFFFFF : 0);
            }
        applyFilter(dib, FilterTable[filterIndex(c.filter)]);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int across = c.vertical ? y : x;
                const bool white = c.darkFirst && (across == 3 || across == 4);
                ASSERT_EQ(getpixel(dib, x, y), white ? 0xFFFFFFu : 0u) << x << ", " << y;
            }
        deldib(dib);
    }
}

// 2294 / 9 is 254.9: the division truncates.
TEST(FilterExamples, DivisionTruncatesAndNegativesGiveZero)
{
    TDib dib = picture24(3, 3);
    fill(dib, 0xFFFFFF);
    setpixel(dib, 0, 0, 0xFFFEFF); // one green byte of 254 in the middle pixel's window
    applyFilter(dib, FilterTable[filterIndex("Weichzeichnen")]);
    EXPECT_EQ(channel(getpixel(dib, 1, 1), 1), 254u);
    EXPECT_EQ(channel(getpixel(dib, 1, 1), 0), 255u);
    deldib(dib);

    TDib grease = picture24(3, 3);
    fill(grease, 0x101010);
    setpixel(grease, 1, 1, 0x808080); // -7 x 128 + 8 x 16 < 0
    applyFilter(grease, FilterTable[filterIndex("Grease")]);
    EXPECT_EQ(getpixel(grease, 1, 1), 0u);
    deldib(grease);
}

// One pixel: every window reads that pixel, so each channel becomes
// channel x (sum of weights) div divisor + bias, clamped.
TEST(FilterExamples, OnePixelTakesTheWeightSum)
{
    for (int f = 0; f < FilterCount; ++f) {
        const TFilterEntry& e = FilterTable[f];
        SCOPED_TRACE(e.FilterName);
        int weights = 0;
        for (const auto& row : e.Kernel)
            for (int w : row)
                weights += w;
        TDib dib = picture24(1, 1);
        setpixel(dib, 0, 0, 0x0A7FF0);
        applyFilter(dib, e);
        for (int c = 0; c < 3; ++c) {
            const int v = std::clamp(int(channel(0x0A7FF0, c)) * weights / e.Divisor + e.Bias, 0, 255);
            EXPECT_EQ(channel(getpixel(dib, 0, 0), c), std::uint32_t(v)) << c;
        }
        deldib(dib);
    }
}

TEST(FilterKernel, TransposeTurnsTheKernelAndCopiesTheRest)
{
    TFilterEntry e = FilterTable[filterIndex("Psychdist")];
    e.Bias = -3;
    std::strcpy(e.Comment, "x");
    const TFilterEntry t = TransposeKernel(e);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(t.Kernel[r][c], e.Kernel[c][r]) << r << ", " << c;
    EXPECT_EQ(t.Kernel[0][4], 0);
    EXPECT_EQ(t.Kernel[4][0], -4);
    EXPECT_EQ(t.Divisor, e.Divisor);
    EXPECT_EQ(t.Bias, -3);
    EXPECT_STREQ(t.Comment, "x");
    EXPECT_STREQ(t.FilterName, "Psychdist");
}

// Each pass reports before each of the picture's rows, in order.
TEST(FilterProgressValues, EachPassRunsOverThePictureRows)
{
    for (int h : {1, 2, 5, 150}) {
        SCOPED_TRACE(h);
        std::vector<int> expected;
        for (int r = 0; r < h; ++r)
            expected.push_back(h == 1 ? 0 : r * 100 / (h - 1));
        TDib dib = randomPicture(11, h, 5);
        TDib bordered = picture24(15, h + 4);
        std::vector<int> seen;
        const FilterProgress record = [&](int p) { seen.push_back(p); };
        FillFilterBorder(dib, bordered, record);
        EXPECT_EQ(seen, expected) << "copy";
        seen.clear();
        ConvolveFromBorder(bordered, TransposeKernel(FilterTable[0]), dib, record);
        EXPECT_EQ(seen, expected) << "filter";
        seen.clear();
        RestoreFromBorder(bordered, dib, record);
        EXPECT_EQ(seen, expected) << "undo";
        deldib(bordered);
        deldib(dib);
    }
}
