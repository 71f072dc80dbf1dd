/*
 * Tests the print plan helpers: the order sheets print in, whether a sheet is skipped, which
 * sheets get margin notes, and whether the picture leaves some printed slice without pixels.
 * emptySlices takes the slice inputs, a flag and the list of sheets to print. It reports the
 * directions in which a slice comes out empty.
 */
#include <gtest/gtest.h>

#include "poster/layout.h"
#include "poster/print_plan.h"

namespace {

using poster::EmptySlices;
using poster::SheetIndex;
using poster::SliceInputs;

// A picture on a poster of the given size in sheets, with the designed glue margins; the sheet
// counts are the layout's ceilings of the size.
SliceInputs posterOf(int width, int height, double widthSheets, double heightSheets)
{
    // Glue margins of 5 % are on; sheetCeiling gives 3 sheets for 2.5 and 2 for 1.01.
    SliceInputs in;
    in.pictureWidth = width;
    in.pictureHeight = height;
    in.posterWidthSheets = widthSheets;
    in.posterHeightSheets = heightSheets;
    in.sheetsAcross = poster::sheetCeiling(widthSheets);
    in.sheetsDown = poster::sheetCeiling(heightSheets);
    in.glue = {5, 5, true};
    return in;
}

std::vector<SheetIndex> everySheet(const SliceInputs& in)
{
    // Every sheet of the grid, row by row.
    return poster::sheetOrder(in.sheetsAcross, in.sheetsDown, true);
}

TEST(SheetOrder, RowByRowOrColumnByColumn)
{
    const std::vector<SheetIndex> rows{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    const std::vector<SheetIndex> columns{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    // true walks each row left to right before the next row; false walks each column top to
    // bottom.
    EXPECT_EQ(poster::sheetOrder(3, 2, true), rows);
    EXPECT_EQ(poster::sheetOrder(3, 2, false), columns);
    EXPECT_EQ(poster::sheetOrder(1, 1, false), (std::vector<SheetIndex>{{0, 0}}));
    EXPECT_EQ(poster::sheetOrder(100, 100, true).size(), 10000u);
}

TEST(SheetSkipped, OnlySwitchedOffSheetsWhenTheyAreToBeLeftOut)
{
    // The first argument is whether the sheet is switched on, the second whether switched-off
    // sheets are left out; a sheet is skipped only when it is off and leaving out is set.
    EXPECT_FALSE(poster::sheetSkipped(true, true));
    EXPECT_FALSE(poster::sheetSkipped(true, false));
    EXPECT_TRUE(poster::sheetSkipped(false, true));
    EXPECT_FALSE(poster::sheetSkipped(false, false));
}

TEST(SheetGetsNotes, InnerSheetsWithAGlueMargin)
{
    // In a 2 x 2 grid only sheet {0, 0}, in neither the last column nor the last row, gets notes,
    // and no sheet does without the glue margin.
    EXPECT_TRUE(poster::sheetGetsNotes(true, {0, 0}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {1, 0}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {0, 1}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {1, 1}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(false, {0, 0}, 2, 2));
    // One sheet high or one sheet wide: no notes anywhere.
    for (int col = 0; col < 5; ++col)
        EXPECT_FALSE(poster::sheetGetsNotes(true, {col, 0}, 5, 1));
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(poster::sheetGetsNotes(true, {0, row}, 1, 5));
}

// 1 pixel on 1.4 sheets spans Round(1 x 2 / 1.4) = 1 pixel over 2 sheets, so a slice is empty,
// while 1.01 sheets gives Round(1.98) = 2. On 0.5 sheets the single sheet spans Round(1 x 1 / 0.5)
// = 2 pixels.
TEST(EmptySlices, WhereThePictureHasFewerPixelsThanThePosterHasSheets)
{
    const struct {
        const char* name;
        int width, height;
        double widthSheets, heightSheets;
        EmptySlices expected;
    } cases[] = {
        {"1 x 1 over 3 x 3", 1, 1, 3.0, 3.0, EmptySlices::AcrossAndDown},
        {"1 x 32767 over 2 across, 100 down", 1, 32767, 2.0, 100.0, EmptySlices::Across},
        {"32767 x 1 over 100 across, 2 down", 32767, 1, 100.0, 2.0, EmptySlices::Down},
        {"as many pixels as sheets", 3, 3, 3.0, 3.0, EmptySlices::None},
        {"one pixel fewer across", 2, 3, 3.0, 3.0, EmptySlices::Across},
        {"one pixel fewer down", 3, 2, 3.0, 3.0, EmptySlices::Down},
        {"100 sheets, 100 pixels", 100, 100, 100.0, 100.0, EmptySlices::None},
        {"100 sheets, 99 pixels", 99, 100, 100.0, 100.0, EmptySlices::Across},
        // Fractional sizes: the span Round(W x nx / size) decides, not W against nx alone.
        {"1 pixel on 1.4 sheets: span 1 over 2", 1, 1, 1.4, 1.0, EmptySlices::Across},
        {"1 pixel on 1.01 sheets: span 2 over 2", 1, 1, 1.01, 1.0, EmptySlices::None},
        {"2 pixels on 2.5 sheets: span 2 over 3", 2, 5, 2.5, 1.0, EmptySlices::Across},
        {"2 pixels on 2.2 sheets: span 3 over 3", 2, 5, 2.2, 1.0, EmptySlices::None},
        {"1 pixel on 1.6 sheets down: span 1 over 2", 5, 1, 1.0, 1.6, EmptySlices::Down},
        {"1 pixel on 0.5 sheets", 1, 1, 0.5, 0.5, EmptySlices::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SliceInputs in = posterOf(c.width, c.height, c.widthSheets, c.heightSheets);
        EXPECT_EQ(poster::emptySlices(in, false, everySheet(in)), c.expected);
        // Neither the special slicing of glue-less edge sheets, nor centring, nor a slice
        // widened over the glue margins gives an empty slice pixels or takes them away.
        EXPECT_EQ(poster::emptySlices(in, true, everySheet(in)), c.expected);
        SliceInputs widened = in;
        widened.printGlueMargin = true;
        widened.centerPoster = true;
        EXPECT_EQ(poster::emptySlices(widened, false, everySheet(in)), c.expected);
        EXPECT_EQ(poster::emptySlices(widened, true, everySheet(in)), c.expected);
    }
}

TEST(EmptySlices, OnlyThePrintedSheetsCount)
{
    const SliceInputs in = posterOf(1, 1, 3.0, 3.0);
    // With no sheet to print there is no empty slice, even for a picture too small for the grid.
    EXPECT_EQ(poster::emptySlices(in, false, {}), EmptySlices::None);
    // Sheet {2, 2} alone is enough to be empty both ways for a 1 x 1 picture over 3 x 3.
    EXPECT_EQ(poster::emptySlices(in, true, {{2, 2}}), EmptySlices::AcrossAndDown);
    // The first sheet alone reports both directions too.
    EXPECT_EQ(poster::emptySlices(in, false, {{0, 0}}), EmptySlices::AcrossAndDown);
}

} // namespace
