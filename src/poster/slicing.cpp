/*
 * Maps each poster sheet to the picture rectangle it carries and to the device rectangle it is
 * drawn into. Both entry points run the same steps in order. spanOf sizes the span the sheets
 * cover. originOf cuts that span into equal slices and places this sheet's slice. Optional
 * widening extends the slice and the destination over the glue margins, and finish derives the
 * slice's distance to the picture's bottom. The special variant starts from a reduced picture size
 * and always widens the last column and row.
 */
#include "poster/slicing.h"

#include <cstdint>

#include "platform/rtl/rounding.h"

namespace poster {

namespace {

int roundInt(long double v) { return int(rtl::Round(v)); }

// Span and offsets from the picture size the sheets must carry (W, H or the reduced eW, eH).
void spanOf(const SliceInputs& in, int carriedWidth, int carriedHeight, SliceGeometry& g)
{
    // Example: width 1000 on 3 sheets across, poster 2.5 sheets wide: 3000 / 2.5 = 1200 pixels of
    // span.
    g.spanWidth = roundInt(static_cast<long double>(std::int64_t(carriedWidth) * in.sheetsAcross)
                           / in.posterWidthSheets);
    g.spanHeight = roundInt(static_cast<long double>(std::int64_t(carriedHeight) * in.sheetsDown)
                            / in.posterHeightSheets);
    // Half the span beyond the picture, here (1200 - 1000) / 2 = 100. It is used only when
    // centring.
    g.offsetX = (g.spanWidth - carriedWidth) / 2;
    g.offsetY = (g.spanHeight - carriedHeight) / 2;
}

void originOf(const SliceInputs& in, int column, int row, SliceGeometry& g)
{
    const int c = in.centerPoster ? 1 : 0;
    g.sourceWidth = g.spanWidth / in.sheetsAcross;
    g.sourceHeight = g.spanHeight / in.sheetsDown;
    // With centring, each slice shifts left by the offset: slices of 400 start column 0 at -100,
    // and the picture sits in the middle of the span.
    g.sourceX = column * g.sourceWidth - c * g.offsetX;
    g.sourceTop = row * g.sourceHeight - c * g.offsetY;
}

// Size over its glue margin: Round(size x 100 / (100 - percent x k)).
int widened(int size, int percent, int k)
{
    // Example: 400 with gx 5 on: 40000 / 95 = 421.05, rounded to 421. With the margin off, k is 0
    // and the size stays the same.
    return roundInt(static_cast<long double>(std::int64_t(size) * 100) / (100 - percent * k));
}

void widenAcross(const SliceInputs& in, SliceGeometry& g)
{
    g.sourceWidth = widened(g.sourceWidth, in.glue.gx, in.glue.k());
    // The destination grows by the same ratio from its left edge, so source and destination stay
    // in proportion.
    g.dest.right = g.dest.left + widened(g.dest.width(), in.glue.gx, in.glue.k());
}

void widenDown(const SliceInputs& in, SliceGeometry& g)
{
    g.sourceHeight = widened(g.sourceHeight, in.glue.gy, in.glue.k());
    g.dest.bottom = g.dest.top + widened(g.dest.height(), in.glue.gy, in.glue.k());
}

void finish(const SliceInputs& in, SliceGeometry& g)
{
    // Negative when a widened or centred slice runs past the picture's bottom edge.
    g.sourceBottom = in.pictureHeight - g.sourceTop - g.sourceHeight;
}

} // namespace

SliceGeometry printPageSlice(const SliceInputs& in, int column, int row, DeviceRect dest,
                             bool glueFlag)
{
    SliceGeometry g;
    g.dest = dest;
    spanOf(in, in.pictureWidth, in.pictureHeight, g);
    originOf(in, column, row, g);
    if (glueFlag && in.printGlueMargin) {
        widenAcross(in, g);
        widenDown(in, g);
    }
    finish(in, g);
    return g;
}

SliceGeometry spezialPrintPageSlice(const SliceInputs& in, int column, int row, DeviceRect dest,
                                    bool glueFlag)
{
    SliceGeometry g;
    g.dest = dest;
    // The edge sheets carry no glue margin, so the sheets carry a little less of the picture.
    const int reducedWidth = roundInt(
        (100 - static_cast<long double>(in.glue.gx) / in.sheetsAcross) * in.pictureWidth / 100);
    const int reducedHeight = roundInt(
        (100 - static_cast<long double>(in.glue.gy) / in.sheetsDown) * in.pictureHeight / 100);
    spanOf(in, reducedWidth, reducedHeight, g);
    originOf(in, column, row, g);
    const bool overGlue = glueFlag && in.printGlueMargin;
    // The last column and row are widened even without the glue flag, so the edge sheets' slices
    // also fill the space a glue margin would take.
    if (overGlue || column == in.sheetsAcross - 1)
        widenAcross(in, g);
    if (overGlue || row == in.sheetsDown - 1)
        widenDown(in, g);
    finish(in, g);
    return g;
}

} // namespace poster
