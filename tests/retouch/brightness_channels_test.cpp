/*
 * Exercises the channel table on paletted and true-colour pictures, its progress reports, and the
 * backup copy that undoes it. Paletted pictures change only their colour entries, while 24-bit
 * pictures change every colour byte of the pixel rows. The tests compare whole byte buffers,
 * padding included, so any stray write shows. Each test frees what it makes with deldib, and the
 * GDI object and picture counts check that nothing is left behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/brightness_backup.h"
#include "retouch/brightness_channels.h"
#include "retouch/brightness_table.h"
#include "retouch/brightness_test_picture.h"
#include "support/case_names.h"

namespace {

// Maps each channel c to 255 - c, so that every changed byte shows.
ChannelTable invertTable()
{
    ChannelTable t{};
    for (int c = 0; c < 256; ++c)
        t[c] = std::uint8_t(255 - c);
    return t;
}

TDib makePicture(int width, int height, int bits)
{
    TDib dib = MakePatternPicture(width, height, bits);
    EXPECT_NE(dib.Bits, nullptr);
    return dib;
}

std::vector<std::uint8_t> pixels(const TDib& dib)
{
    // Copies BytesPerLine x biHeight bytes, so the row padding is compared too, with biHeight
    // taken as the row count.
    return {dib.Bits, dib.Bits + std::size_t(dib.BytesPerLine) * dib.BitmapInfo->bmiHeader.biHeight};
}

std::vector<int> progressOf(TDib& dib, const ChannelTable& table)
{
    std::vector<int> seen;
    ApplyChannelTable(dib, table, [&seen](int percent) { seen.push_back(percent); });
    return seen;
}

class PalettedPicture : public ::testing::TestWithParam<int> {};

// Only palette entries change; the colour table, the logical palette and the palette handle all
// carry the new colours.
TEST_P(PalettedPicture, ChangesThePaletteOnly)
{
    const int bits = GetParam();
    TDib dib = makePicture(9, 3, bits);
    // 1, 4 and 8 bits give 2, 16 and 256 entries.
    const int entries = 1 << bits;
    ASSERT_EQ(PaletteEntryCount(dib), entries);
    const std::vector<std::uint8_t> before = pixels(dib);
    // Counted before the call, so an equal count afterwards shows that replacing the palette
    // handle left no extra object alive.
    const int objects = gdi::LiveObjectCount();

    ApplyChannelTable(dib, invertTable(), [](int) {});

    EXPECT_EQ(pixels(dib), before);
    EXPECT_EQ(gdi::LiveObjectCount(), objects) << "the old palette handle is deleted";
    std::vector<gdi::PALETTEENTRY> handleEntries(entries);
    ASSERT_EQ(gdi::GetPaletteEntries(dib.PaletteHandle, 0, entries, handleEntries.data()), gdi::UINT(entries));
    // The pattern palette holds red i, green 255 - i and blue i / 2 + 60. After inversion, entry 3
    // reads red 252, green 3 and blue 255 - 61 = 194.
    for (int i = 0; i < entries; ++i) {
        const gdi::PALETTEENTRY& e = dib.LogPalette.palPalEntry[i];
        EXPECT_EQ(e.peRed, 255 - i) << i;
        EXPECT_EQ(e.peGreen, i) << i;
        EXPECT_EQ(e.peBlue, 255 - (i / 2 + 60)) << i;
        const gdi::RGBQUAD& q = dib.BitmapInfo->bmiColors[i];
        EXPECT_EQ(q.rgbRed, e.peRed) << i;
        EXPECT_EQ(q.rgbGreen, e.peGreen) << i;
        EXPECT_EQ(q.rgbBlue, e.peBlue) << i;
        EXPECT_EQ(handleEntries[i].peRed, e.peRed) << i;
        EXPECT_EQ(handleEntries[i].peBlue, e.peBlue) << i;
    }
    deldib(dib);
}

INSTANTIATE_TEST_SUITE_P(Depths, PalettedPicture, ::testing::Values(1, 4, 8), testsupport::CaseNumber());

TEST(ApplyChannelTable, TrueColourChangesEveryColourByteButNotThePadding)
{
    // 5 pixels are 15 colour bytes in a stored row of 16, 2401 are 7203 in 7204.
    for (const int width : {5, 2401}) {
        const int height = width == 5 ? 3 : 601;
        TDib dib = makePicture(width, height, 24);
        const std::size_t stride = std::size_t(dib.BytesPerLine);
        ASSERT_EQ(stride, 3u * width + 1);
        const std::vector<std::uint8_t> before = pixels(dib);
        ApplyChannelTable(dib, invertTable(), [](int) {});
        const std::vector<std::uint8_t> after = pixels(dib);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            wrong += after[i] != (i % stride < stride - 1 ? 255 - before[i] : before[i]);
        EXPECT_EQ(wrong, 0u) << width;
        deldib(dib);
    }
}

TEST(ApplyChannelTable, ProgressCountsEntriesOrRowsFromZeroBackToZero)
{
    TDib rows = makePicture(4, 5, 24);
    // Five rows report row x 100 / 4, which is 0, 25, 50, 75 and 100, and a closing 0 resets the
    // bar.
    EXPECT_EQ(progressOf(rows, BrightnessTable(10)), (std::vector<int>{0, 25, 50, 75, 100, 0}));
    deldib(rows);

    // 601 rows step by one percent.
    TDib tall = makePicture(3, 601, 24);
    std::vector<int> rising(101);
    for (int p = 0; p <= 100; ++p)
        rising[p] = p;
    rising.push_back(0);
    // 601 rows give 600 gaps, so each percent would come up six times. The expected list holds
    // each percent once, so the callback never sees a repeat.
    EXPECT_EQ(progressOf(tall, BrightnessTable(10)), rising);
    deldib(tall);

    // A single row divides by nothing: the bar stays at 0.
    TDib oneRow = makePicture(7, 1, 24);
    for (int percent : progressOf(oneRow, BrightnessTable(10)))
        EXPECT_EQ(percent, 0);
    deldib(oneRow);

    TDib twoColours = makePicture(3, 3, 1);
    // Two palette entries: entry 0 reports 0 and entry 1 reports 100, before the closing 0.
    EXPECT_EQ(progressOf(twoColours, BrightnessTable(10)), (std::vector<int>{0, 100, 0}));
    deldib(twoColours);

    // 256 entries: entry i shows i * 100 / 255, so 0 .. 100 in rising order, every value once.
    TDib palette = makePicture(3, 3, 8);
    const std::vector<int> seen = progressOf(palette, BrightnessTable(10));
    // The 101 percents plus the closing 0.
    ASSERT_EQ(seen.size(), 102u);
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(seen[p], p);
    EXPECT_EQ(seen.back(), 0);
    deldib(palette);
}

TEST(BrightnessBackup, CopyRestoresPixelsAndPaletteAfterChanges)
{
    for (int bits : {1, 4, 8, 24}) {
        const int pictures = zelbrix::LivePictureCount();
        TDib dib = makePicture(6, 4, bits);
        // The backup is a picture of its own with a separate pixel buffer; it is counted by
        // LivePictureCount and freed below.
        const TDib backup = MakeBackup(dib);
        ASSERT_NE(backup.Bits, nullptr) << bits;
        ASSERT_NE(backup.Bits, dib.Bits);
        const std::vector<std::uint8_t> pixelsBefore = pixels(dib);
        const gdi::LOGPALETTE paletteBefore = dib.LogPalette;

        // Changes of both kinds, as a preview makes them, then two restores in a row.
        ApplyChannelTable(dib, invertTable(), [](int) {});
        // Overwrites every pixel byte, padding included, so the restore has to copy the pixels
        // back and not only the palette.
        std::memset(dib.Bits, 0x5A, pixelsBefore.size());
        // The second restore starts from an already restored picture and must still match. This
        // shows the first restore left the backup holding the original.
        for (int round = 0; round < 2; ++round) {
            RestoreFromBackup(dib, backup);
            EXPECT_EQ(pixels(dib), pixelsBefore) << bits;
            EXPECT_EQ(std::memcmp(&dib.LogPalette, &paletteBefore, sizeof paletteBefore), 0) << bits;
            for (int i = 0; i < PaletteEntryCount(dib); ++i) {
                EXPECT_EQ(dib.BitmapInfo->bmiColors[i].rgbRed, paletteBefore.palPalEntry[i].peRed) << bits;
                EXPECT_EQ(dib.BitmapInfo->bmiColors[i].rgbBlue, paletteBefore.palPalEntry[i].peBlue) << bits;
            }
        }
        deldib(backup);
        deldib(dib);
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures) << bits;
    }
}

} // namespace
