// The cell search must answer exactly as GetNearestPaletteIndex, ties included.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/httables.h"
#include "image/nearest_entry.h"
#include "platform/gdi/gdi.h"
#include "support/case_names.h"

namespace {

struct PaletteCase {
    std::vector<gdi::PALETTEENTRY> entries;
};

std::vector<gdi::PALETTEENTRY> fromTable(const auto& table)
{
    std::vector<gdi::PALETTEENTRY> out;
    for (const auto& c : table)
        out.push_back({c[0], c[1], c[2], 0});
    return out;
}

std::vector<gdi::PALETTEENTRY> randomWithRepeats(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<gdi::PALETTEENTRY> out;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % 5 == 0)
            out.push_back(out[std::size_t(i / 2)]); // a repeated entry: the lower index must win
        else
            out.push_back({gdi::BYTE(random()), gdi::BYTE(random()), gdi::BYTE(random()), 0});
    }
    return out;
}

// An optimised palette: many entries crowded into a few cells, some of them equal, with a few
// far away.
std::vector<gdi::PALETTEENTRY> crowded(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<gdi::PALETTEENTRY> out;
    for (int i = 0; i < 250; ++i) {
        if (i % 7 == 6)
            out.push_back(out[std::size_t(i / 3)]);
        else
            out.push_back({gdi::BYTE(100 + random() % 20), gdi::BYTE(60 + random() % 12), gdi::BYTE(200 + random() % 9), 0});
    }
    for (int i = 0; i < 6; ++i)
        out.push_back({gdi::BYTE(random()), gdi::BYTE(random()), gdi::BYTE(random()), 0});
    return out;
}

// An optimised palette as the popularity count makes it: every channel a multiple of 16, so that
// the colours halfway between two levels tie, and a cell's lowest colours stand on the ties.
std::vector<gdi::PALETTEENTRY> onTheSixteenGrid(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<gdi::PALETTEENTRY> out;
    for (int i = 0; i < 256; ++i)
        out.push_back({gdi::BYTE(16 * (random() % 16)), gdi::BYTE(16 * (random() % 16)), gdi::BYTE(16 * (random() % 16)), 0});
    return out;
}

class NearestEntryAgrees : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(NearestEntryAgrees, WithGetNearestPaletteIndex)
{
    std::vector<gdi::PALETTEENTRY> entries = GetParam().entries;
    gdi::LOGPALETTE log{};
    log.palVersion = gdi::PALVERSION;
    log.palNumEntries = gdi::WORD(entries.size());
    std::copy(entries.begin(), entries.end(), log.palPalEntry);
    const gdi::HPALETTE palette = gdi::CreatePalette(&log);
    NearestEntry nearest(palette);
    ASSERT_TRUE(nearest.Valid());

    const auto check = [&](int r, int g, int b) {
        const auto want = int(gdi::GetNearestPaletteIndex(palette, gdi::RGB(gdi::BYTE(r), gdi::BYTE(g), gdi::BYTE(b))));
        ASSERT_EQ(nearest(r, g, b), want) << r << "," << g << "," << b;
    };
    // The corners of every cell, where the candidate bound is tightest, and colours between.
    std::vector<int> corners;
    for (int level = 0; level < 256; level += 8)
        corners.insert(corners.end(), {level, level + 3, level + 7});
    for (int r : corners)
        for (int g : corners)
            for (int b : corners)
                check(r, g, b);
    std::mt19937 random(99);
    for (int i = 0; i < 50000; ++i)
        check(int(random() & 255), int(random() & 255), int(random() & 255));
    gdi::DeleteObject(palette);
}

INSTANTIATE_TEST_SUITE_P(Palettes, NearestEntryAgrees,
                         ::testing::Values(PaletteCase{fromTable(HalftonePalette)}, PaletteCase{fromTable(StdPalette16)},
                                           PaletteCase{{{0, 0, 0, 0}, {255, 255, 255, 0}}},
                                           PaletteCase{randomWithRepeats(256, 1)}, PaletteCase{randomWithRepeats(16, 2)},
                                           PaletteCase{crowded(3)}, PaletteCase{onTheSixteenGrid(4)},
                                           PaletteCase{std::vector<gdi::PALETTEENTRY>(256, {9, 9, 9, 0})}),
                         testsupport::CaseNumber());

TEST(NearestEntry, NoPaletteIsInvalid)
{
    EXPECT_FALSE(NearestEntry(0).Valid());
}

} // namespace
