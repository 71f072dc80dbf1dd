// Palette objects, the nearest-entry search and palette devices.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// Builds a LOGPALETTE with one entry per initializer, in order, so entry indices are the positions
// in the list.
HPALETTE makePalette(std::initializer_list<PALETTEENTRY> entries)
{
    LOGPALETTE lp{};
    lp.palVersion = PALVERSION;
    lp.palNumEntries = WORD(entries.size());
    int i = 0;
    for (const PALETTEENTRY& e : entries)
        lp.palPalEntry[i++] = e;
    return CreatePalette(&lp);
}

TEST(GdiPalette, EntriesComeBackAsGiven)
{
    const HPALETTE palette = makePalette({{10, 20, 30, 0}, {40, 50, 60, 0}, {70, 80, 90, 0}});
    PALETTEENTRY out[3]{};
    // With a null buffer the call answers the palette's entry count.
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
    // From index 1, five are asked for but only two remain, so out[0] is entry 1 and out[1] entry
    // 2.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 5, out), 2u);
    EXPECT_EQ(out[0].peRed, 40);
    EXPECT_EQ(out[1].peBlue, 90);
    // Start 3 equals the count and yields nothing.
    EXPECT_EQ(GetPaletteEntries(palette, 3, 1, out), 0u);
    DeleteObject(palette);

    LOGPALETTE empty{PALVERSION, 0, {}};
    // A palette with no entries, or with no LOGPALETTE at all, is not created.
    EXPECT_EQ(CreatePalette(&empty), 0u);
    EXPECT_EQ(CreatePalette(nullptr), 0u);
}

TEST(GdiPalette, NearestIndexBySquaredDistanceLowestIndexOnTies)
{
    // Entries 1 and 4 are the same red, for the tie rule.
    const HPALETTE palette = makePalette({{0, 0, 0, 0},
                                          {100, 0, 0, 0},
                                          {0, 100, 0, 0},
                                          {0, 0, 100, 0},
                                          {100, 0, 0, 0},
                                          {255, 255, 255, 0}});
    struct Case {
        COLORREF color;
        UINT index;
    } cases[] = {
        {RGB(0, 0, 0), 0},
        {RGB(255, 255, 255), 5},
        {RGB(90, 5, 5), 1},     // entry 4 is the same colour: the lower index wins
        {RGB(50, 50, 0), 0},    // 5000 from black, red and green alike: black is first
        {RGB(0, 50, 50), 0},    // likewise between black, green and blue
        {RGB(0, 51, 51), 2},    // now green and blue tie below black: green is first
        {RGB(60, 0, 0), 1},     // channels weigh alike: 1600 against 3600
        {RGB(200, 200, 200), 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNearestPaletteIndex(palette, c.color), c.index) << std::hex << c.color;
    DeleteObject(palette);
    // Once deleted, the handle answers CLR_INVALID.
    EXPECT_EQ(GetNearestPaletteIndex(palette, 0), CLR_INVALID);
}

TEST(GdiPalette, EightBitDeviceShowsTheNearestEntryOfTheRealisedPalette)
{
    const HDC dc = CreateDeviceDC(CreateRasterDevice(8, 2, 8));
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 8);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);

    const HPALETTE palette = makePalette({{200, 10, 10, 0}, {10, 10, 200, 0}, {250, 250, 250, 0}});
    const HPALETTE previous = SelectPalette(dc, palette, 0);
    EXPECT_NE(previous, 0u);
    // The 8-bit device realises all three entries; the 24-bit device below realises none.
    EXPECT_EQ(RealizePalette(dc), 3u);

    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    // (0, 0, 120) is 6600 from entry 1, 52200 from entry 0 and 141900 from entry 2.
    SetPixel(dc, 1, 0, RGB(0, 0, 120));
    SetPixel(dc, 2, 0, RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(200, 10, 10));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(10, 10, 200));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(250, 250, 250));
    // SetPixel answers with the colour it really set.
    EXPECT_EQ(SetPixel(dc, 3, 0, RGB(0, 0, 255)), RGB(10, 10, 200));

    // Putting back the previous palette returns ours, so it is no longer selected when deleted.
    EXPECT_EQ(SelectPalette(dc, previous, 0), palette);
    DeleteObject(palette);
    DeleteDC(dc);
}

TEST(GdiPalette, DirectColourDeviceKeepsEveryColour)
{
    const HDC dc = CreateDeviceDC(CreateRasterDevice(2, 2, 24));
    const HPALETTE palette = makePalette({{0, 0, 0, 0}, {255, 255, 255, 0}});
    const HPALETTE previous = SelectPalette(dc, palette, 0);
    // A direct-colour device maps no entries and lacks RC_PALETTE, so the set colour reads back
    // unchanged.
    EXPECT_EQ(RealizePalette(dc), 0u);
    EXPECT_FALSE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    SetPixel(dc, 1, 1, RGB(12, 34, 56));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(12, 34, 56));
    SelectPalette(dc, previous, 0);
    DeleteObject(palette);
    DeleteDC(dc);
}

} // namespace
} // namespace gdi
