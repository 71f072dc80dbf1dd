/*
 * Checks the brightness and contrast tables at single points, at their neutral and extreme
 * settings, and for rising order over every setting the tests use: -127 to 127 for brightness and
 * 0 to 200 for contrast. Brightness 0 and contrast 100 leave every channel as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "retouch/brightness_table.h"
#include "retouch/contrast_table.h"
#include "support/case_names.h"

namespace {

// One lookup: the setting builds the named table, and out is the value expected at index in.
struct TablePoint {
    const char* table; // "brightness" or "contrast"
    int setting;
    int in;
    int out;
};

class ChannelTablePoints : public ::testing::TestWithParam<TablePoint> {};

TEST_P(ChannelTablePoints, MapsTheChannel)
{
    const TablePoint& p = GetParam();
    // Any name other than brightness selects the contrast table.
    const ChannelTable table = std::string(p.table) == "brightness" ? BrightnessTable(p.setting) : ContrastTable(p.setting);
    EXPECT_EQ(table[p.in], p.out) << p.table << " " << p.setting << " of " << p.in;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChannelTablePoints,
    ::testing::Values(TablePoint{"brightness", -127, 100, 0}, TablePoint{"brightness", -127, 200, 73},
                      TablePoint{"brightness", 127, 200, 255}, TablePoint{"brightness", 127, 0, 127},
                      TablePoint{"brightness", 1, 255, 255}, TablePoint{"brightness", -1, 0, 0},
                      // Below 100 the channels close in on 127; -63.5 truncates toward zero.
                      TablePoint{"contrast", 50, 0, 64}, TablePoint{"contrast", 50, 255, 191},
                      TablePoint{"contrast", 50, 127, 127}, TablePoint{"contrast", 50, 128, 127},
                      // Above 100 they split at 128 (the pivot below is 127).
                      TablePoint{"contrast", 101, 127, 125}, TablePoint{"contrast", 101, 128, 130},
                      TablePoint{"contrast", 101, 0, 0}, TablePoint{"contrast", 101, 255, 255},
                      TablePoint{"contrast", 150, 100, 50}, TablePoint{"contrast", 150, 200, 228}),
    testsupport::CaseNumber());

TEST(ChannelTables, NeutralSettingsChangeNothing)
{
    const ChannelTable brightness = BrightnessTable(0);
    const ChannelTable contrast = ContrastTable(100);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(brightness[c], c);
        EXPECT_EQ(contrast[c], c);
    }
}

TEST(ChannelTables, ContrastEndsAreGreyAndTwoLevels)
{
    const ChannelTable none = ContrastTable(0);
    const ChannelTable full = ContrastTable(200);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(none[c], 127) << c;
        // At 200, everything below 128 goes to 0 and the rest to 255, the same split the contrast
        // 101 cases show.
        EXPECT_EQ(full[c], c < 128 ? 0 : 255) << c;
    }
}

// A sign or pivot slip shows as a table that falls somewhere.
TEST(ChannelTables, EveryTableRisesAndKeepsItsOrder)
{
    // All 201 contrast settings and 255 brightness settings are walked. ASSERT ends the test at
    // the first fall, so a slip gives a single message.
    for (int k = 0; k <= 200; ++k) {
        const ChannelTable t = ContrastTable(k);
        for (int c = 1; c < 256; ++c)
            ASSERT_LE(t[c - 1], t[c]) << "contrast " << k << " at " << c;
    }
    for (int d = -127; d <= 127; ++d) {
        const ChannelTable t = BrightnessTable(d);
        for (int c = 1; c < 256; ++c)
            ASSERT_LE(t[c - 1], t[c]) << "brightness " << d << " at " << c;
    }
}

} // namespace
