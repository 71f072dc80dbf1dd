#pragma once
// Which rectangle of the picture belongs on one sheet, and where it goes on the device. The two
// variants share their arguments; the special one serves posters whose edge sheets have no glue
// margin (NoGlueAtEdge and GlueMargin both set), whose last column and row are stretched over
// the full printable width and height.
#include "poster/image_area.h"

namespace poster {

struct SliceInputs {
    int pictureWidth = 0;  // W
    int pictureHeight = 0; // H
    int sheetsAcross = 1;  // nx
    int sheetsDown = 1;    // ny
    double posterWidthSheets = 1.0;
    double posterHeightSheets = 1.0;
    bool centerPoster = false;
    bool printGlueMargin = false;
    GlueMargins glue;
};

struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const DeviceRect&) const = default;
};

struct SliceGeometry {
    int spanWidth = 0;  // Lw: picture pixels that all sheets across cover
    int spanHeight = 0; // Lh
    int offsetX = 0;    // centring offsets
    int offsetY = 0;
    int sourceX = 0;    // xs
    int sourceTop = 0;  // ys, counted from the picture's top row
    int sourceWidth = 0;
    int sourceHeight = 0;
    int sourceBottom = 0; // y of the slice for the drawing routine, counted from the bottom row
    DeviceRect dest;
};

SliceGeometry printPageSlice(const SliceInputs& in, int column, int row, DeviceRect dest,
                             bool glueFlag);
SliceGeometry spezialPrintPageSlice(const SliceInputs& in, int column, int row, DeviceRect dest,
                                    bool glueFlag);

} // namespace poster
