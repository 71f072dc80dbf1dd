/*
 * Checks which part of the picture each poster sheet prints and the device rectangle it lands in,
 * for the plain slicing and for the special slicing of edge sheets. Every case starts from one
 * layout of a 320 x 200 picture, two sheets across and one down, and changes single inputs, so
 * each expected number can be traced from that layout. The last argument of both slicing calls is
 * a flag that works together with printGlueMargin to decide whether a slice and its destination
 * grow over the glue margin.
 */
#include <gtest/gtest.h>

#include "poster/slicing.h"

namespace {

using poster::DeviceRect;
using poster::SliceGeometry;
using poster::SliceInputs;

SliceInputs twoAcross()
{
    SliceInputs in;
    in.pictureWidth = 320;
    in.pictureHeight = 200;
    in.sheetsAcross = 2;
    in.sheetsDown = 1;
    in.posterWidthSheets = 2.0;
    in.posterHeightSheets = 0.84338235;
    in.glue = {5, 5, true};
    return in;
}

const DeviceRect kArea{0, 0, 2280, 3230};

TEST(PrintPageSlice, SpanSliceAndOriginWithoutCentring)
{
    // Column 1 of 2: the span of 320 halves to 160 per sheet, and the slice starts at 1 x 160. The
    // bottom is 200 - sourceTop - sourceHeight = 200 - 0 - 237.
    const SliceGeometry g = poster::printPageSlice(twoAcross(), 1, 0, kArea, false);
    EXPECT_EQ(g.spanWidth, 320);
    EXPECT_EQ(g.spanHeight, 237);
    EXPECT_EQ(g.sourceWidth, 160);
    EXPECT_EQ(g.sourceHeight, 237);
    EXPECT_EQ(g.sourceX, 160);
    EXPECT_EQ(g.sourceTop, 0);
    EXPECT_EQ(g.sourceBottom, -37); // 37 slice rows lie below the picture
    EXPECT_EQ(g.dest, kArea);
}

TEST(PrintPageSlice, CentringShiftsThePictureByHalfTheSpareSpan)
{
    SliceInputs in = twoAcross();
    in.centerPoster = true;
    // The span is 237 - 200 = 37 rows taller than the picture, and half of that is 18 in integer
    // division. So sourceTop is -18 and sourceBottom is 200 + 18 - 237 = -19. The width has no
    // spare span, so offsetX stays 0.
    const SliceGeometry g = poster::printPageSlice(in, 0, 0, kArea, false);
    EXPECT_EQ(g.offsetX, 0);
    EXPECT_EQ(g.offsetY, 18);
    EXPECT_EQ(g.sourceTop, -18);
    EXPECT_EQ(g.sourceBottom, -19);
    EXPECT_EQ(g.sourceX, 0);
}

TEST(PrintPageSlice, WidensOverTheGlueMarginsOnlyWithBothFlags)
{
    SliceInputs in = twoAcross();
    in.printGlueMargin = true;
    // Widening divides by 0.95: 160 gives 168, 237 gives 249, and the area 2280 x 3230 gives 2400
    // x 3400.
    const SliceGeometry wide = poster::printPageSlice(in, 1, 0, kArea, true);
    EXPECT_EQ(wide.sourceWidth, 168);
    EXPECT_EQ(wide.sourceHeight, 249);
    EXPECT_EQ(wide.sourceX, 160); // the origin stays, the slice grows right and down
    EXPECT_EQ(wide.sourceBottom, 200 - 0 - 249);
    EXPECT_EQ(wide.dest, (DeviceRect{0, 0, 2400, 3400}));

    const SliceGeometry noFlag = poster::printPageSlice(in, 1, 0, kArea, false);
    EXPECT_EQ(noFlag.sourceWidth, 160);
    EXPECT_EQ(noFlag.dest, kArea);

    in.printGlueMargin = false;
    const SliceGeometry noOption = poster::printPageSlice(in, 1, 0, kArea, true);
    EXPECT_EQ(noOption.sourceWidth, 160);
    EXPECT_EQ(noOption.dest, kArea);
}

TEST(PrintPageSlice, WideningKeepsAnOffsetDestinationsOrigin)
{
    SliceInputs in = twoAcross();
    in.printGlueMargin = true;
    // 151 / 0.95 is 158.9 and lands on 159, so the result is rounded, not truncated. Left and top
    // stay at 10 and 20.
    const SliceGeometry g = poster::printPageSlice(in, 0, 0, {10, 20, 161, 234}, true);
    EXPECT_EQ(g.dest, (DeviceRect{10, 20, 10 + 159, 20 + 225})); // 151 / 0.95, 214 / 0.95
}

TEST(SpezialPrintPageSlice, EdgeSheetsCarryNoGlueMargin)
{
    SliceInputs in = twoAcross();
    const SliceGeometry first = poster::spezialPrintPageSlice(in, 0, 0, kArea, false);
    EXPECT_EQ(first.spanWidth, 312);  // eW = 312
    EXPECT_EQ(first.spanHeight, 225); // eH = 190
    EXPECT_EQ(first.sourceWidth, 156);
    EXPECT_EQ(first.dest.width(), 2280); // not the last column
    // The only row is the last row: slice height and destination widened downward.
    EXPECT_EQ(first.sourceHeight, 237);
    EXPECT_EQ(first.dest.height(), 3400);
    EXPECT_EQ(first.sourceBottom, 200 - 0 - 237); // the true height H, not eH

    // The last column takes the rest of the picture, 320 - 156 = 164, rather than an even share.
    // It is also in the last row, so its destination widens in both directions.
    const SliceGeometry last = poster::spezialPrintPageSlice(in, 1, 0, kArea, false);
    EXPECT_EQ(last.sourceX, 156);
    EXPECT_EQ(last.sourceWidth, 164);
    EXPECT_EQ(last.sourceX + last.sourceWidth, 320); // exactly to the picture's right edge
    EXPECT_EQ(last.dest, (DeviceRect{0, 0, 2400, 3400}));
}

TEST(SpezialPrintPageSlice, InnerSheetsWidenOnlyOverAPrintedGlueMargin)
{
    SliceInputs in = twoAcross();
    in.sheetsDown = 2;
    in.posterHeightSheets = 1.6;
    in.printGlueMargin = true;
    // With two rows, row 0 is an inner row. Its destination widens only when printGlueMargin and
    // the flag are both set, while row 1, the last row, widens downward without the flag.
    const SliceGeometry shown = poster::spezialPrintPageSlice(in, 0, 0, kArea, true);
    EXPECT_EQ(shown.dest, (DeviceRect{0, 0, 2400, 3400}));
    const SliceGeometry hidden = poster::spezialPrintPageSlice(in, 0, 0, kArea, false);
    EXPECT_EQ(hidden.dest, kArea);
    const SliceGeometry lastRow = poster::spezialPrintPageSlice(in, 0, 1, kArea, false);
    EXPECT_EQ(lastRow.dest, (DeviceRect{0, 0, 2280, 3400}));
}

TEST(PrintPageSlice, APictureNarrowerThanTheSheetCountGivesEmptySlices)
{
    SliceInputs in = twoAcross();
    in.pictureWidth = 1;
    // 1 / 2 is 0 in integer division, so each sheet's slice is empty.
    const SliceGeometry g = poster::printPageSlice(in, 1, 0, kArea, false);
    EXPECT_EQ(g.spanWidth, 1);
    EXPECT_EQ(g.sourceWidth, 0);
}

TEST(PrintPageSlice, GlueMarginOffWidensByNothing)
{
    SliceInputs in = twoAcross();
    in.glue.on = false;
    in.printGlueMargin = true;
    // With glue.on false, even both flags widen nothing, so the slice and the destination come
    // back as given.
    const SliceGeometry g = poster::printPageSlice(in, 0, 0, {0, 0, 2400, 3400}, true);
    EXPECT_EQ(g.sourceWidth, 160);
    EXPECT_EQ(g.dest, (DeviceRect{0, 0, 2400, 3400}));
}

} // namespace
