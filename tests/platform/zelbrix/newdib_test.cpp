// Palettes and ownership of the pictures that newdib makes and deldib frees.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

std::vector<std::uint8_t> sourceHeader(int entries)
{
    // 40 bytes of header plus room for 256 colour entries, all zero; only the first entries
    // colours are set.
    std::vector<std::uint8_t> block(40 + 256 * 4, 0);
    auto* info = reinterpret_cast<gdi::BITMAPINFO*>(block.data());
    // RGBQUAD order is blue, green, red, reserved, so entry i holds red i * 3 (wrapping past 255:
    // i = 100 gives 44), green 255 - i, blue i, and a reserved byte of 99 that the picture must
    // not keep.
    for (int i = 0; i < entries; ++i)
        info->bmiColors[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 3), 99};
    return block;
}

// Colour table, logical palette and palette object hold the same colours.
void expectPaletteAgrees(const TDib& dib)
{
    // n comes from the logical palette; GetPaletteEntries must return exactly n, so the palette
    // object holds that many entries.
    const int n = dib.LogPalette.palNumEntries;
    std::vector<gdi::PALETTEENTRY> object(static_cast<std::size_t>(n));
    ASSERT_EQ(gdi::GetPaletteEntries(dib.PaletteHandle, 0, gdi::UINT(n), object.data()), gdi::UINT(n));
    for (int i = 0; i < n; ++i) {
        const gdi::RGBQUAD& t = dib.BitmapInfo->bmiColors[i];
        const gdi::PALETTEENTRY& e = dib.LogPalette.palPalEntry[i];
        EXPECT_EQ(t.rgbRed, e.peRed) << i;
        EXPECT_EQ(t.rgbGreen, e.peGreen) << i;
        EXPECT_EQ(t.rgbBlue, e.peBlue) << i;
        // The source's reserved 99 must come out as 0 in the colour table and the palette flags.
        EXPECT_EQ(t.rgbReserved, 0) << i;
        EXPECT_EQ(e.peFlags, 0) << i;
        EXPECT_EQ(object[i].peRed, e.peRed) << i;
        EXPECT_EQ(object[i].peGreen, e.peGreen) << i;
        EXPECT_EQ(object[i].peBlue, e.peBlue) << i;
    }
}

TEST(NewDib, PalettedPicturesTakeTheSourceColours)
{
    for (int bits : {1, 4, 8}) {
        // A full table for each depth: 2, 16 and 256 entries.
        const int n = 1 << bits;
        const auto source = sourceHeader(n);
        TDib dib{};
        newdib(dib, 5, 3, bits, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), n);
        ASSERT_NE(dib.Bits, nullptr);
        EXPECT_EQ(dib.HasPalette, 1);
        // 0x300 is the LOGPALETTE version GDI expects.
        EXPECT_EQ(dib.LogPalette.palVersion, 0x300);
        EXPECT_EQ(dib.LogPalette.palNumEntries, n);
        EXPECT_NE(dib.PaletteHandle, 0u);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(dib.LogPalette.palPalEntry[i].peRed, std::uint8_t(i * 3)) << bits << ":" << i;
            EXPECT_EQ(dib.LogPalette.palPalEntry[i].peGreen, std::uint8_t(255 - i));
            EXPECT_EQ(dib.LogPalette.palPalEntry[i].peBlue, std::uint8_t(i));
        }
        expectPaletteAgrees(dib);
        deldib(dib);
    }
}

TEST(NewDib, DefaultPalettes)
{
    TDib one{}, four{}, eight{};
    // No source colours, so each depth takes its default palette.
    newdib(one, 3, 3, 1, nullptr, 0);
    newdib(four, 3, 3, 4, nullptr, 0);
    newdib(eight, 3, 3, 8, nullptr, 0);
    const auto& bw = one.LogPalette.palPalEntry;
    EXPECT_EQ(one.LogPalette.palNumEntries, 2);
    EXPECT_TRUE(bw[0].peRed == 0 && bw[0].peGreen == 0 && bw[0].peBlue == 0);
    EXPECT_TRUE(bw[1].peRed == 255 && bw[1].peGreen == 255 && bw[1].peBlue == 255);
    // 4 bits: the VGA colours, black first, white last; 8 bits: the halftone cube, black first.
    EXPECT_EQ(four.LogPalette.palNumEntries, 16);
    EXPECT_EQ(four.LogPalette.palPalEntry[0].peRed, 0);
    EXPECT_EQ(four.LogPalette.palPalEntry[15].peBlue, 255);
    EXPECT_EQ(four.LogPalette.palPalEntry[9].peRed, 255);
    EXPECT_EQ(eight.LogPalette.palNumEntries, 256);
    EXPECT_EQ(eight.LogPalette.palPalEntry[0].peGreen, 0);
    EXPECT_EQ(eight.LogPalette.palPalEntry[215].peRed, 255);
    EXPECT_EQ(eight.LogPalette.palPalEntry[36].peRed, 51);
    // The defaults must also agree across colour table, logical palette and palette object.
    for (const TDib* d : {&one, &four, &eight})
        expectPaletteAgrees(*d);
    deldib(one);
    deldib(four);
    deldib(eight);
}

TEST(NewDib, PartialSourceKeepsDefaultsForTheRest)
{
    const auto source = sourceHeader(256);
    TDib dib{};
    // Only 3 entries are given for a 16-entry depth: entries 0 to 2 come from the source (entry 2
    // red is 2 * 3 = 6), the rest keep the default.
    newdib(dib, 2, 2, 4, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), 3);
    EXPECT_EQ(dib.LogPalette.palPalEntry[2].peRed, 6);
    EXPECT_EQ(dib.LogPalette.palPalEntry[15].peRed, 255); // default white
    deldib(dib);
    // An entry count beyond the depth's takes only as many as the depth has.
    newdib(dib, 2, 2, 1, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), 16777216);
    EXPECT_EQ(dib.LogPalette.palNumEntries, 2);
    // The record freed above is reused; entry 1 green is the source's 255 - 1, so the two entries
    // taken are the source's first two.
    EXPECT_EQ(dib.LogPalette.palPalEntry[1].peGreen, 254);
    deldib(dib);
}

TEST(NewDib, TwentyFourBitsHaveNoPalette)
{
    const auto source = sourceHeader(256);
    TDib dib{};
    // A source with 256 colours is given, yet the 24-bit picture keeps no palette: no flag, no
    // handle, biClrUsed 0.
    newdib(dib, 2, 2, 24, reinterpret_cast<const gdi::BITMAPINFO*>(source.data()), 256);
    ASSERT_NE(dib.Bits, nullptr);
    EXPECT_EQ(dib.HasPalette, 0);
    EXPECT_EQ(dib.PaletteHandle, 0u);
    EXPECT_EQ(dib.BitmapInfo->bmiHeader.biClrUsed, 0u);
    deldib(dib);
}

TEST(DelDib, FreesHeaderPixelsAndPalette)
{
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    TDib dib{};
    newdib(dib, 10, 10, 8, nullptr, 0);
    // A paletted picture adds one GDI object, its palette, and one live picture.
    EXPECT_EQ(gdi::LiveObjectCount(), objects + 1);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures + 1);
    deldib(dib);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

TEST(DelDib, PaletteRemadeByTheProgramIsFreedWithTheRecord)
{
    const int objects = gdi::LiveObjectCount();
    TDib dib{};
    newdib(dib, 4, 4, 4, nullptr, 0);
    dib.LogPalette.palPalEntry[0] = {10, 20, 30, 0};
    dib.BitmapInfo->bmiColors[0] = {30, 20, 10, 0};
    // The program replaces the palette object itself; deldib frees whatever PaletteHandle holds
    // then, so the count returns to the start although the first object came from newdib.
    gdi::DeleteObject(dib.PaletteHandle);
    dib.PaletteHandle = gdi::CreatePalette(&dib.LogPalette);
    gdi::PALETTEENTRY e{};
    gdi::GetPaletteEntries(dib.PaletteHandle, 0, 1, &e);
    EXPECT_EQ(e.peGreen, 20);
    deldib(dib);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST(DelDib, CopiedRecordIsFreedOnce)
{
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    TDib first{}, second{};
    newdib(first, 8, 8, 8, nullptr, 0);
    newdib(second, 8, 8, 4, nullptr, 0);
    // The replacement step: free the old picture, copy the new record over it.
    deldib(first);
    // first now holds second's handles and pixels; second is never passed to deldib, so its
    // resources are freed exactly once, through first.
    first = second;
    setpixel(second, 1, 1, 7); // a copy shares the pixels
    EXPECT_EQ(getpixel(first, 1, 1), 7u);
    deldib(first);
    // Both pictures are gone: the 8-bit one by the first deldib, the 4-bit one by the second.
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    TDib empty{};
    // A zeroed record owns nothing; freeing it leaves the count unchanged.
    deldib(empty);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

} // namespace
