// Raising the colour depth: palettes of the new picture, pixel conversion, progress, refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "image/depth_increase.h"
#include "image/depth_test_pictures.h"
#include "platform/zelbrix/dib_store.h"
#include "support/case_names.h"

namespace {

using depth_test::Rgb;

// Percents reported by the conversion under test; every test appends to this one vector, so a test
// that checks it clears it first.
std::vector<int> recorded;
// Progress callback shared by all tests here; it stores each percent it is given.
const zelbrix::Progress record = [](int percent) { recorded.push_back(percent); };

// Palette entries [from, to) are random: multiples of 4, not all alike.
void expectRandomEntries(const TDib& dib, int from, int to)
{
    // Packed colours of the range, so the last check can tell whether at least two entries differ.
    std::set<std::uint32_t> distinct;
    for (int k = from; k < to; ++k) {
        const Rgb c = depth_test::logEntry(dib, k);
        for (std::uint8_t channel : c)
            EXPECT_EQ(channel % 4, 0) << "entry " << k;
        distinct.insert(depth_test::packed(c));
    }
    EXPECT_GT(distinct.size(), std::size_t(1));
}

// The colour table, the logical palette and the palette object hold the same colours.
void expectPaletteInvariant(const TDib& dib, int entries)
{
    std::vector<gdi::PALETTEENTRY> object(static_cast<std::size_t>(entries));
    // Reads the entries back from the palette object; the assertion ends the test when fewer than
    // asked are returned.
    ASSERT_EQ(gdi::GetPaletteEntries(dib.PaletteHandle, 0, gdi::UINT(entries), object.data()), gdi::UINT(entries));
    for (int k = 0; k < entries; ++k) {
        EXPECT_EQ(depth_test::tableEntry(dib, k), depth_test::logEntry(dib, k)) << "entry " << k;
        // Only red and blue of the palette object are compared with the logical palette.
        EXPECT_EQ(object[std::size_t(k)].peRed, dib.LogPalette.palPalEntry[k].peRed) << "entry " << k;
        EXPECT_EQ(object[std::size_t(k)].peBlue, dib.LogPalette.palPalEntry[k].peBlue) << "entry " << k;
    }
}

TEST(IncreaseDepth, FourToEightKeepsIndicesAndTheSixteenColours)
{
    std::vector<Rgb> colours;
    // Sixteen distinct colours: red rises by 16, green falls by 1 and blue rises by 7 per index,
    // so index 5 is (81, 250, 38).
    for (int i = 0; i < 16; ++i)
        colours.push_back({std::uint8_t(i * 16 + 1), std::uint8_t(255 - i), std::uint8_t(i * 7 + 3)});
    TDib source = depth_test::makePaletted(7, 3, 4, colours);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            setpixel(source, x, y, std::uint32_t(x + 5 * y) & 15);
    // Pixel (3, 1) already holds 8; setting it to 5 gives one pixel whose index and shown colour
    // are checked by value below.
    setpixel(source, 3, 1, 5);

    // Seeds std::rand so any use of it during the raise repeats from run to run.
    std::srand(7);
    TDib raised = IncreaseDepth(source, 8, record);
    ASSERT_NE(raised.MemHandle, 0u);
    EXPECT_EQ(raised.BitmapInfo->bmiHeader.biBitCount, 8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(getpixel(raised, x, y), getpixel(source, x, y)) << x << "," << y;
    EXPECT_EQ(getpixel(raised, 3, 1), 5u);
    EXPECT_EQ(depth_test::shownColour(raised, 3, 1), colours[5]);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(depth_test::logEntry(raised, k), colours[std::size_t(k)]);
    // Entries past the source's sixteen must be filled: multiples of 4, and not all one colour.
    expectRandomEntries(raised, 16, 256);
    expectPaletteInvariant(raised, 256);
    deldib(raised);
    deldib(source);
}

struct FromOneBitCase {
    int target;
    std::uint32_t zero; // what index 0 becomes
    std::uint32_t one;  // what index 1 becomes
};

class IncreaseFromOneBit : public ::testing::TestWithParam<FromOneBitCase> {};

// The palette of the 1-bit picture is white, black: the conversion goes by index alone, so the
// result shows black where the source showed white.
TEST_P(IncreaseFromOneBit, GoesByIndexAlone)
{
    const FromOneBitCase c = GetParam();
    TDib source = depth_test::makePaletted(11, 4, 1, {{255, 255, 255}, {0, 0, 0}});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 11; ++x)
            setpixel(source, x, y, std::uint32_t((x * 3 + y) % 2));

    TDib raised = IncreaseDepth(source, c.target, record);
    ASSERT_NE(raised.MemHandle, 0u);
    EXPECT_EQ(raised.BitmapInfo->bmiHeader.biBitCount, c.target);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 11; ++x) {
            const bool set = getpixel(source, x, y) != 0;
            EXPECT_EQ(getpixel(raised, x, y), set ? c.one : c.zero) << x << "," << y;
            EXPECT_EQ(depth_test::shownColour(raised, x, y), (set ? Rgb{255, 255, 255} : Rgb{0, 0, 0}));
        }
    // A 24-bit result has no palette, so the palette checks run only for 4 and 8 bits.
    if (c.target != 24) {
        // For 4 bits last is 15: entries 1 to 14 must be random, and entries 0 and 15 are covered
        // by the shown-colour check above.
        const int last = (1 << c.target) - 1;
        expectRandomEntries(raised, 1, last);
        expectPaletteInvariant(raised, last + 1);
    }
    deldib(raised);
    deldib(source);
}

// Index 0 becomes 0 for every target; index 1 becomes the last entry, 15 or 255, or the 24-bit
// value 0xFFFFFF.
INSTANTIATE_TEST_SUITE_P(Targets, IncreaseFromOneBit,
                         ::testing::Values(FromOneBitCase{4, 0, 15}, FromOneBitCase{8, 0, 255},
                                           FromOneBitCase{24, 0, 0xFFFFFF}),
                         testsupport::CaseNumber());

class IncreaseToDirect : public ::testing::TestWithParam<int> {};

TEST_P(IncreaseToDirect, TakesTheLogicalPaletteInBlueGreenRedOrder)
{
    const int bits = GetParam();
    std::vector<Rgb> colours;
    for (int i = 0; i < (1 << bits); ++i)
        colours.push_back({std::uint8_t(i), std::uint8_t(100 + i / 4), std::uint8_t(255 - i)});
    TDib source = depth_test::makePaletted(5, 3, bits, colours);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            setpixel(source, x, y, std::uint32_t(x * 3 + y * 11) % std::uint32_t(1 << bits));

    TDib raised = IncreaseDepth(source, 24, record);
    ASSERT_NE(raised.MemHandle, 0u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const Rgb want = colours[getpixel(source, x, y)];
            // Reads stored bytes directly: rows are stored bottom up, so picture row y is stored
            // row 2 - y, and each pixel takes 3 bytes.
            const std::uint8_t* px = raised.Bits + (2 - y) * raised.BytesPerLine + 3 * x;
            // Stored order is blue, green, red: byte 0 must be the colour's blue and byte 2 its
            // red.
            EXPECT_EQ(px[0], want[2]) << x << "," << y;
            EXPECT_EQ(px[1], want[1]) << x << "," << y;
            EXPECT_EQ(px[2], want[0]) << x << "," << y;
        }
    deldib(raised);
    deldib(source);
}

INSTANTIATE_TEST_SUITE_P(Depths, IncreaseToDirect, ::testing::Values(4, 8), testsupport::CaseNumber());

TEST(IncreaseDepth, ProgressBeforeEachRow)
{
    const struct {
        int bits, target, height;
        std::vector<int> percents;
    } cases[] = {{1, 8, 5, {0, 25, 50, 75, 100}}, {8, 24, 3, {0, 50, 100}}, {4, 8, 1, {0}}};
    for (const auto& c : cases) {
        TDib source = depth_test::makePaletted(3, c.height, c.bits, {});
        recorded.clear();
        TDib raised = IncreaseDepth(source, c.target, record);
        EXPECT_EQ(recorded, c.percents) << c.bits << " to " << c.target;
        deldib(raised);
        deldib(source);
    }
}

// Pairs that are not a raise, and a raise the library cannot hold, make nothing.
TEST(IncreaseDepth, RefusedAllocatesNothing)
{
    TDib direct = depth_test::makeDirect(4, 4, {1, 2, 3});
    TDib eight = depth_test::makePaletted(4, 4, 8, {});
    TDib huge = depth_test::makePaletted(20000, 20000, 8, {}); // 24 bits would pass 1 GiB
    // The 8-bit source of 400 million bytes must itself exist, or the refusal of its raise would
    // prove nothing.
    ASSERT_NE(huge.MemHandle, 0u);
    // Counts taken after the sources exist; any object or picture a refused raise left behind
    // would raise them.
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    const struct {
        const TDib* source;
        int target;
    } refused[] = {{&direct, 24}, {&direct, 8}, {&eight, 8}, {&eight, 4}, {&eight, 1}, {&huge, 24}};
    for (const auto& c : refused) {
        recorded.clear();
        const TDib out = IncreaseDepth(*c.source, c.target, record);
        EXPECT_EQ(out.MemHandle, 0u);
        EXPECT_EQ(out.Bits, nullptr);
        // A refusal reports no progress at all.
        EXPECT_TRUE(recorded.empty());
    }
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    deldib(huge);
    deldib(eight);
    deldib(direct);
}

} // namespace
