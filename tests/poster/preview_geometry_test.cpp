/*
 * Tests the poster preview. previewGeometry fits a grid of sheet cells into the box less a border,
 * with a 2-pixel gap between cells. previewCell and previewHits turn that geometry into rectangles
 * and into the sheets under a point. Only the image part of a cell is drawn, unless glue margins
 * are shown or edge sheets go without them.
 */
#include <gtest/gtest.h>

#include "poster/preview_geometry.h"

namespace {

using poster::PreviewCell;
using poster::PreviewGeometry;
using poster::PreviewInputs;
using poster::SheetIndex;

// A 341 x 277 box on a 2400 x 3400 page with 5 % glue margins, at zoom 1.
PreviewInputs designed(int across, int down)
{
    PreviewInputs in;
    in.boxWidth = 341;
    in.boxHeight = 277;
    in.sheetsAcross = across;
    in.sheetsDown = down;
    in.pageWidth = 2400;
    in.pageHeight = 3400;
    in.glue = {5, 5, true};
    in.zoom = 1.0;
    in.viewClientHeight = 277;
    return in;
}

TEST(PreviewGeometry, WidthFitCellsAndImageParts)
{
    const PreviewGeometry g = poster::previewGeometry(designed(2, 1));
    ASSERT_TRUE(g.drawable);
    EXPECT_EQ(g.cellWidth, 159);
    EXPECT_EQ(g.cellHeight, 225);
    EXPECT_EQ(g.partWidth, 151);
    EXPECT_EQ(g.partHeight, 214);
    // Without shown glue margins, cells step by the image part, so the second starts at 10 + 151 +
    // 2 = 163.
    EXPECT_EQ(poster::previewCell(g, 0, 0), (PreviewCell{10, 10, 151, 214}));
    EXPECT_EQ(poster::previewCell(g, 1, 0), (PreviewCell{163, 10, 151, 214}));
}

TEST(PreviewGeometry, ShownGlueMarginsStepByWholeCells)
{
    PreviewInputs in = designed(2, 2);
    in.showGlueMargin = true;
    const PreviewGeometry g = poster::previewGeometry(in);
    EXPECT_EQ(g.stepX, g.cellWidth);
    EXPECT_EQ(poster::previewCell(g, 1, 0).x0, 10 + g.cellWidth + 2);
    EXPECT_EQ(poster::previewCell(g, 0, 1).y0, 10 + g.cellHeight + 2);
    // With glue margins shown, the step is the whole cell: 10 + 159 + 2 = 171.
    EXPECT_EQ(poster::previewCell(poster::previewGeometry([] {
                  PreviewInputs i = designed(2, 1);
                  i.showGlueMargin = true;
                  return i;
              }()), 1, 0).x0,
              171);
}

TEST(PreviewGeometry, TallGridsAreFittedByHeight)
{
    // Three width-fitted cells of 454 each exceed 277, so the grid is fitted by height instead.
    const PreviewGeometry g = poster::previewGeometry(designed(1, 3));
    EXPECT_EQ(g.cellWidth, 59);
    EXPECT_EQ(g.cellHeight, 84);

    // The test is against zoom x the client height: at zoom 10 the same grid keeps the width fit.
    PreviewInputs zoomed = designed(1, 3);
    zoomed.zoom = 10.0;
    const PreviewGeometry z = poster::previewGeometry(zoomed);
    EXPECT_EQ(z.cellWidth, 321);
    EXPECT_EQ(z.cellHeight, 454);
}

TEST(PreviewGeometry, EdgeSheetsWithoutGlueMarginFillTheirWholeCell)
{
    PreviewInputs in = designed(2, 1);
    in.noGlueAtEdge = true;
    const PreviewGeometry g = poster::previewGeometry(in);
    // The first column keeps its glue margin, so its part is 151 wide; the last column, at the
    // edge, fills its whole cell of 159.
    EXPECT_EQ(poster::previewCell(g, 0, 0).width, 151);
    EXPECT_EQ(poster::previewCell(g, 1, 0).width, 159);
    EXPECT_EQ(poster::previewCell(g, 1, 0).height, 225); // the only row is the last row

    in.glue.on = false; // the edge rule needs the glue margin itself
    const PreviewGeometry off = poster::previewGeometry(in);
    EXPECT_EQ(poster::previewCell(off, 1, 0).width, off.stepX);
}

TEST(PreviewHits, EdgesCountGapsAndBorderDoNot)
{
    const PreviewGeometry g = poster::previewGeometry(designed(2, 1));
    const struct {
        int x, y;
        std::vector<SheetIndex> hits;
    } cases[] = {
        {10, 10, {{0, 0}}},    // top-left corner of the first cell
        {161, 224, {{0, 0}}},  // x0 + w and y0 + h are still inside
        {162, 100, {}},        // the gap between the cells
        {163, 100, {{1, 0}}},
        {5, 5, {}},            // the border
        {100, 225, {}},        // below the cells
    };
    // With parts of 151 x 214 starting at 10, the inclusive end is 161 x 224, and x = 162 falls in
    // the gap.
    for (const auto& c : cases)
        EXPECT_EQ(poster::previewHits(g, c.x, c.y), c.hits) << c.x << "," << c.y;
}

TEST(PreviewGeometry, CellsOfNoSizeDrawNothingAndHitNothing)
{
    PreviewInputs in = designed(100, 100);
    in.boxWidth = 30;
    in.boxHeight = 30;
    in.viewClientHeight = 30;
    // A 30-pixel box for 100 x 100 sheets leaves cells of no size; the geometry still counts as
    // drawable, but no point hits a cell.
    const PreviewGeometry g = poster::previewGeometry(in);
    ASSERT_TRUE(g.drawable);
    EXPECT_LE(g.cellWidth, 0);
    EXPECT_LE(g.partWidth, 0);
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            ASSERT_TRUE(poster::previewHits(g, x, y).empty()) << x << "," << y;
}

TEST(PreviewGeometry, NoSheetsOrNoPageDrawsNothing)
{
    EXPECT_FALSE(poster::previewGeometry(designed(0, 1)).drawable);
    EXPECT_FALSE(poster::previewGeometry(designed(1, 0)).drawable);
    PreviewInputs noPage = designed(2, 2);
    noPage.pageWidth = 0;
    EXPECT_FALSE(poster::previewGeometry(noPage).drawable);
    // An undrawable geometry still answers hit tests, with no sheet.
    EXPECT_TRUE(poster::previewHits(poster::previewGeometry(noPage), 20, 20).empty());
}

} // namespace
