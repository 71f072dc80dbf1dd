// Error diffusion compared with a deliberately naive reference: a whole picture of error sums,
// the serpentine walk written out plainly and the palette searched by GetNearestPaletteIndex.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "image/depth_test_pictures.h"
#include "image/httables.h"
#include "image/mydither.h"
#include "image/palette_entries.h"
#include "platform/zelbrix/dib_store.h"
#include "support/case_names.h"

namespace {

using depth_test::Rgb;

// Every progress report from the dithers lands here; the tests that check it clear it first,
// because all the calls in this file share it.
std::vector<int> recorded;
const zelbrix::Progress record = [](int percent) { recorded.push_back(percent); };

// The indices the dither must write, row by row from the top.
std::vector<std::uint32_t> naiveDither(const TDib& source, const TDib& target)
{
    const int w = source.BitmapInfo->bmiHeader.biWidth;
    const int h = source.BitmapInfo->bmiHeader.biHeight;
    // One extra row of sums takes the errors that the bottom row pushes downward, so `at(x, h)`
    // stays in range. Only `x` needs a range check.
    std::vector<std::array<int, 3>> sums(std::size_t(w * (h + 1)), {0, 0, 0});
    auto at = [&](int x, int y) -> std::array<int, 3>* {
        return x < 0 || x >= w ? nullptr : &sums[std::size_t(y * w + x)];
    };
    std::vector<std::uint32_t> out(std::size_t(w * h));
    for (int y = 0; y < h; ++y) {
        // Even rows run left to right and odd rows right to left. `d` mirrors the forward and
        // diagonal neighbours to match.
        const int d = y % 2 == 0 ? 1 : -1;
        for (int n = 0; n < w; ++n) {
            const int x = d == 1 ? n : w - 1 - n;
            const Rgb c = depth_test::shownColour(source, x, y);
            int value[3];
            for (int k = 0; k < 3; ++k)
                value[k] = std::clamp(c[std::size_t(k)] + ((*at(x, y))[std::size_t(k)] + 8) / 16, 0, 255);
            const gdi::UINT i = gdi::GetNearestPaletteIndex(
                target.PaletteHandle, gdi::RGB(gdi::BYTE(value[0]), gdi::BYTE(value[1]), gdi::BYTE(value[2])));
            out[std::size_t(y * w + x)] = i;
            // The error is measured from the clamped value, not from the source colour, so clamped
            // pixels pass on only what the palette entry misses.
            const Rgb chosen = depth_test::logEntry(target, int(i));
            for (std::size_t k = 0; k < 3; ++k) {
                const int e = value[k] - chosen[k];
                if (auto* p = at(x + d, y))
                    (*p)[k] += 7 * e;
                if (auto* p = at(x - d, y + 1))
                    (*p)[k] += 3 * e;
                (*at(x, y + 1))[k] += 5 * e;
                if (auto* p = at(x + d, y + 1))
                    (*p)[k] += e;
            }
        }
    }
    return out;
}

TDib randomSource(int width, int height, int bits, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<Rgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back({std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())});
    // Entries 0 and 1 are white and black, so a 1-bit source shows pure extremes.
    colours[0] = {255, 255, 255};
    colours[1] = {0, 0, 0};
    TDib dib = bits == 24 ? depth_test::makeDirect(width, height, {0, 0, 0})
                          : depth_test::makePaletted(width, height, bits, colours);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = random();
            // Saturated pixels now and then, so that clamping is reached from both sides.
            if (bits == 24 && v % 7 == 0)
                v = (v & 8) ? 0xFFFFFF : 0;
            // Paletted sources take `v` modulo the entry count as an index. Direct sources keep
            // the low 24 bits as a packed colour.
            setpixel(dib, x, y, bits == 24 ? v & 0xFFFFFF : v % (1u << bits));
        }
    return dib;
}

// A paletted target with the given palette (entries beyond it stay as the library made them).
TDib makeTarget(int width, int height, int bits, const std::vector<Rgb>& palette)
{
    TDib dib;
    newdib(dib, width, height, bits, nullptr, 0);
    for (std::size_t k = 0; k < palette.size(); ++k)
        WritePaletteEntry(dib, int(k), palette[k][0], palette[k][1], palette[k][2]);
    // The handle is rebuilt after the entries are written, since `naiveDither` asks
    // `GetNearestPaletteIndex` through `target.PaletteHandle`.
    RemakePaletteHandle(dib);
    return dib;
}

std::vector<Rgb> halftone()
{
    return {HalftonePalette.begin(), HalftonePalette.end()};
}

struct DitherCase {
    int sourceBits, targetBits, width, height;
};

class DitherMatchesReference : public ::testing::TestWithParam<DitherCase> {};

TEST_P(DitherMatchesReference, IndexForIndex)
{
    const DitherCase c = GetParam();
    // The seed follows from the size, e.g. 37 x 23 gives 37 * 31 + 23 = 1170, so every case is
    // repeatable.
    TDib source = randomSource(c.width, c.height, c.sourceBits, unsigned(c.width * 31 + c.height));
    std::vector<Rgb> palette;
    if (c.targetBits == 8)
        palette = halftone();
    else if (c.targetBits == 4)
        palette = {StdPalette16.begin(), StdPalette16.end()};
    TDib target = makeTarget(c.width, c.height, c.targetBits, palette);
    // The reference reads only the target's palette, so it can run before the dither fills the
    // target's pixels.
    const std::vector<std::uint32_t> want = naiveDither(source, target);

    ASSERT_TRUE(FloydSteinbergDither(source, target, record));
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(getpixel(target, x, y), want[std::size_t(y * c.width + x)]) << x << "," << y;
    deldib(target);
    deldib(source);
}

// Widths 1 and 2, height 1 and the 301-wide case reach the row ends and the serpentine turn with
// little room.
INSTANTIATE_TEST_SUITE_P(Depths, DitherMatchesReference,
                         ::testing::Values(DitherCase{24, 8, 37, 23}, DitherCase{24, 4, 16, 9}, DitherCase{24, 1, 21, 8},
                                           DitherCase{8, 4, 13, 7}, DitherCase{8, 1, 9, 9}, DitherCase{4, 1, 10, 6},
                                           DitherCase{1, 1, 17, 3}, DitherCase{24, 8, 1, 12}, DitherCase{24, 8, 40, 1},
                                           DitherCase{24, 8, 2, 6}, DitherCase{24, 8, 301, 17}),
                         testsupport::CaseNumber());

// Colours that stand in the palette carry no error: every pixel takes its own entry.
TEST(FloydSteinbergDither, ExactColoursStayExact)
{
    TDib source;
    newdib(source, 12, 5, 24, nullptr, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 12; ++x)
            setpixel(source, x, y, depth_test::packed(HalftonePalette[std::size_t((x * 7 + y * 29) % 256)]));
    TDib target = makeTarget(12, 5, 8, halftone());
    ASSERT_TRUE(FloydSteinbergDither(source, target, record));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(depth_test::shownColour(target, x, y), depth_test::shownColour(source, x, y)) << x << "," << y;
    deldib(target);
    deldib(source);
}

// The carried error decides between two entries: grey 100 on black and white gives 0 first,
// then the error of 100 pushes the next pixel up to 144 (still black) and so on.
TEST(FloydSteinbergDither, TopLeftTakesTheSourceColourAndRoundsTheSums)
{
    TDib source = depth_test::makeDirect(3, 1, {100, 100, 100});
    TDib target = makeTarget(3, 1, 1, {{0, 0, 0}, {255, 255, 255}});
    ASSERT_TRUE(FloydSteinbergDither(source, target, record));
    // 100 -> 0, error 100: next 100 + (700 + 8) div 16 = 144 -> 1, error -111: next
    // 100 + (-777 + 8) div 16 = 100 - 48 = 52 -> 0.
    EXPECT_EQ(getpixel(target, 0, 0), 0u);
    EXPECT_EQ(getpixel(target, 1, 0), 1u);
    EXPECT_EQ(getpixel(target, 2, 0), 0u);
    deldib(target);
    deldib(source);
}

TEST(FloydSteinbergDither, ProgressFromTheTopRow)
{
    const struct {
        int height;
        std::vector<int> percents;
    } cases[] = {{1, {0, 0, 0}}, {3, {0, 0, 50, 100, 0}}, {5, {0, 0, 25, 50, 75, 100, 0}}};
    for (const auto& c : cases) {
        TDib source = depth_test::makeDirect(4, c.height, {10, 20, 30});
        TDib target = makeTarget(4, c.height, 8, halftone());
        // Cleared per case, so each list holds only this dither's reports.
        recorded.clear();
        ASSERT_TRUE(FloydSteinbergDither(source, target, record));
        EXPECT_EQ(recorded, c.percents) << c.height;
        deldib(target);
        deldib(source);
    }
}

TEST(FloydSteinbergDither, RecordWithoutPixelsChangesNothing)
{
    TDib picture = depth_test::makeDirect(4, 4, {10, 20, 30});
    TDib target = makeTarget(4, 4, 8, halftone());
    setpixel(target, 1, 1, 77);
    // `empty` borrows the target's header and palette but has no bits. It is never passed to
    // `deldib`, since the target owns what it points at.
    TDib empty{};
    empty.BitmapInfo = target.BitmapInfo;
    empty.PaletteHandle = target.PaletteHandle;
    const int objects = gdi::LiveObjectCount();
    recorded.clear();
    EXPECT_FALSE(FloydSteinbergDither(empty, target, record));
    // The empty picture is tried both as source and as target, and each call must fail.
    EXPECT_FALSE(FloydSteinbergDither(picture, empty, record));
    EXPECT_TRUE(recorded.empty());
    EXPECT_EQ(getpixel(target, 1, 1), 77u);
    // Pixel (0, 0) stays 0 and pixel (1, 1) keeps 77, so neither failed call wrote a pixel.
    EXPECT_EQ(getpixel(target, 0, 0), 0u);
    // An equal object count shows that the failed calls created no GDI object or freed it again.
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    deldib(target);
    deldib(picture);
}

} // namespace
