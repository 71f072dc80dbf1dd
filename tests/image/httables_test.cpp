// The ordered-dither tables, the two fixed palettes and the dither mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

#include "image/httables.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

Rgb CubeColour(int index)
{
    return {static_cast<std::uint8_t>(51 * (index % 6)),
            static_cast<std::uint8_t>(51 * (index / 6 % 6)),
            static_cast<std::uint8_t>(51 * (index / 36))};
}

bool IsCubeColour(const Rgb& c)
{
    return std::all_of(c.begin(), c.end(), [](int v) { return v % 51 == 0; });
}

bool IsCorner(const Rgb& c)
{
    return std::all_of(c.begin(), c.end(), [](int v) { return v == 0 || v == 255; });
}

// The cube points whose colour the palette lacks, with the entry that stands in for each.
struct Stand {
    Rgb point;
    int entry;
};
const Stand kStandIns[] = {
    {{51, 255, 0}, 250}, {{0, 255, 51}, 250}, {{51, 0, 255}, 252}, {{0, 51, 255}, 252}};

TEST(HtTables, DivisionAndWeightTables)
{
    for (int v = 0; v < 256; ++v) {
        EXPECT_LT(ModBy51[v], 51) << v;
        EXPECT_LE(DivBy51[v], 5) << v;
        EXPECT_EQ(51 * DivBy51[v] + ModBy51[v], v) << v;
    }
    EXPECT_EQ(Times6, (std::array<std::uint8_t, 6>{0, 6, 12, 18, 24, 30}));
    EXPECT_EQ(Times36, (std::array<std::uint8_t, 6>{0, 36, 72, 108, 144, 180}));
}

TEST(HtTables, ThresholdsLieInRangeAndRepeatWhereListed)
{
    for (int i = 0; i < 64; ++i)
        EXPECT_LE(Halftone8x8[i], 50) << i;
    for (int repeated : {47, 39, 31})
        EXPECT_EQ(std::count(Halftone8x8.begin(), Halftone8x8.end(), repeated), 2) << repeated;
    // The single 50 sits at x and 7 = 0, y and 7 = 7; a transposed table would put it at 56.
    EXPECT_EQ(std::count(Halftone8x8.begin(), Halftone8x8.end(), 50), 1);
    EXPECT_EQ(Halftone8x8[7], 50);
}

TEST(HtTables, EachCubePointMapsToItsOwnColourOrToItsStandIn)
{
    for (int i = 0; i < 216; ++i) {
        const Rgb point = CubeColour(i);
        const int entry = CubeToPalette[i];
        EXPECT_FALSE(entry >= 1 && entry <= 28) << i;
        EXPECT_FALSE(entry >= 233 && entry <= 248) << i;
        const auto stand = std::find_if(std::begin(kStandIns), std::end(kStandIns),
                                        [&](const Stand& s) { return s.point == point; });
        if (stand != std::end(kStandIns))
            EXPECT_EQ(entry, stand->entry) << i;
        else
            EXPECT_EQ(HalftonePalette[entry], point) << "cube index " << i << " entry " << entry;
    }
}

TEST(HtTables, HalftonePaletteHoldsNoColourTwice)
{
    const std::set<Rgb> distinct(HalftonePalette.begin(), HalftonePalette.end());
    EXPECT_EQ(distinct.size(), 256u);
    const std::set<Rgb> distinct16(StdPalette16.begin(), StdPalette16.end());
    EXPECT_EQ(distinct16.size(), 16u);
}

TEST(HtTables, HalftonePaletteStartsAndEndsWithTheTwentyStaticColours)
{
    // The sixteen colours of the 16-colour palette, and the four more that the system keeps.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(HalftonePalette[i], StdPalette16[i]) << i;
        EXPECT_EQ(HalftonePalette[248 + i], StdPalette16[8 + i]) << 248 + i;
    }
    EXPECT_EQ(HalftonePalette[8], (Rgb{192, 220, 192}));
    EXPECT_EQ(HalftonePalette[9], (Rgb{166, 202, 240}));
    EXPECT_EQ(HalftonePalette[246], (Rgb{255, 251, 240}));
    EXPECT_EQ(HalftonePalette[247], (Rgb{160, 160, 164}));
    // The 16-colour palette: the eight corners at full intensity, their dark halves, and two greys.
    for (int i = 0; i < 16; ++i) {
        const Rgb& c = StdPalette16[i];
        const bool grey = c[0] == c[1] && c[1] == c[2];
        const bool full = IsCorner(c);
        const bool half = std::all_of(c.begin(), c.end(), [](int v) { return v == 0 || v == 128; });
        EXPECT_TRUE(full || half || (grey && c[0] == 192)) << i;
    }
}

TEST(HtTables, HalftonePaletteMiddleHoldsGreysDarkColoursAndTheRestOfTheCube)
{
    std::set<Rgb> cube;
    for (int i = 10; i <= 245; ++i) {
        const Rgb& c = HalftonePalette[i];
        const bool grey = c[0] == c[1] && c[1] == c[2];
        if (i <= 22 || i >= 233) {
            EXPECT_TRUE(grey && !IsCubeColour(c)) << i;
        } else if (i <= 28) {
            EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int v) { return v == 0 || v == 129; })
                        && c != (Rgb{0, 0, 0}))
                << i;
        } else {
            EXPECT_TRUE(IsCubeColour(c)) << i;
            EXPECT_FALSE(IsCorner(c)) << i;
            for (const Stand& s : kStandIns)
                EXPECT_NE(c, s.point) << i;
            cube.insert(c);
        }
    }
    EXPECT_EQ(cube.size(), 204u);
    // The corners exist only among the static colours.
    for (int i = 0; i < 216; ++i) {
        if (!IsCorner(CubeColour(i)))
            continue;
        const int entry = CubeToPalette[i];
        EXPECT_TRUE(entry <= 9 || entry >= 246) << i;
    }
}

TEST(OrderedDither, ExamplesAtGivenPositions)
{
    const struct {
        std::uint8_t r, g, b;
        std::int32_t x, y;
        int entry;
    } cases[] = {
        {128, 128, 128, 0, 0, 146},   // t = 0 < 26: up to 153
        {128, 128, 128, 0, 7, 109},   // t = 50: down to 102
        {254, 254, 254, 0, 7, 188},   // the one place where t is 50
        {254, 254, 254, 7, 0, 255},   // the transposed place is not
        {200, 100, 50, 5, 3, 76},     // cube index 52
        {128, 128, 128, 8, 8, 146},   // same threshold as 0, 0
        {128, 128, 128, 8, 15, 109},
        {128, 128, 128, -8, -1, 109}, // low three bits of -1 are 7
        {254, 254, 254, INT32_MIN, 0x7fffffff, 188},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderedDitherIndex(c.r, c.g, c.b, c.x, c.y), c.entry)
            << int(c.r) << "," << int(c.g) << "," << int(c.b) << " at " << c.x << "," << c.y;
}

TEST(OrderedDither, ColoursThatGiveOneEntryEverywhere)
{
    const struct {
        std::uint8_t r, g, b;
        int entry;
    } cases[] = {{255, 255, 255, 255}, {0, 0, 0, 0}, {51, 255, 0, 250}, {0, 51, 255, 252}};
    for (const auto& c : cases)
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                EXPECT_EQ(OrderedDitherIndex(c.r, c.g, c.b, x, y), c.entry)
                    << int(c.r) << "," << int(c.g) << "," << int(c.b) << " at " << x << "," << y;
}

TEST(OrderedDither, Grey254RoundsDownOnlyWhereTheThresholdIs50)
{
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(OrderedDitherIndex(254, 254, 254, x, y), x == 0 && y == 7 ? 188 : 255)
                << x << "," << y;
}

// Each channel of the chosen colour is one of the two cube levels around the input, red
// stays red and blue stays blue, and the pattern repeats every eight columns and rows.
TEST(OrderedDither, ChannelsLandOnNeighbouringLevelsAndThePatternRepeats)
{
    const int values[] = {0, 1, 25, 26, 50, 51, 52, 100, 128, 153, 180, 203, 204, 230, 254, 255};
    for (int r : values)
        for (int g : values)
            for (int b : values)
                for (int x = 0; x < 8; ++x)
                    for (int y = 0; y < 8; ++y) {
                        const std::uint8_t got = OrderedDitherIndex(r, g, b, x, y);
                        ASSERT_EQ(OrderedDitherIndex(r, g, b, x + 8, y), got);
                        ASSERT_EQ(OrderedDitherIndex(r, g, b, x, y + 8), got);
                        ASSERT_EQ(OrderedDitherIndex(r, g, b, x - 64, y + 1024), got);
                        // Some cube point that maps to the result must lie next to the input.
                        const Rgb in{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                        bool found = false;
                        for (int i = 0; i < 216 && !found; ++i) {
                            if (CubeToPalette[i] != got)
                                continue;
                            const Rgb p = CubeColour(i);
                            found = true;
                            for (int k = 0; k < 3; ++k)
                                found = found && p[k] >= in[k] - 50 && p[k] <= in[k] + 50
                                        && (in[k] % 51 != 0 || p[k] == in[k]);
                        }
                        ASSERT_TRUE(found) << r << "," << g << "," << b << " at " << x << ","
                                           << y << " gave " << int(got);
                    }
}

} // namespace
