#pragma once
// The sizes of the passport-photo sheet: the page's scaled image in the preview, the photo's
// height fraction that keeps the picture's proportions, the photo's size on the printer in
// millimetres, and whether the preview draws from a reduced copy of the picture.
#include <QString>
#include <cstdint>

namespace poster {

// The page as the preview shows it: w x h screen pixels at (10, 10) in the paint box.
struct PassPreviewPage {
    bool drawable = false; // false: the page is less than one pixel wide or high
    int width = 0;
    int height = 0;
};

// As wide as the box less 20 pixels, with the printable page's shape (truncating division);
// fitted to the box's height less 20 instead when that page would be higher than the zoomed
// view's client height.
PassPreviewPage passPreviewPage(int boxWidth, int boxHeight, int pageWidth, int pageHeight,
                                double zoom, int viewClientHeight);

// The photo's height as a fraction of a page of pageWidth x pageHeight pixels, so that its
// height in those pixels is its width times the picture's height over its width:
// pictureHeight x widthFraction x pageWidth / pictureWidth / pageHeight.
double passHeightFraction(int pictureWidth, int pictureHeight, double widthFraction,
                          int pageWidth, int pageHeight);

// "<w> x <h> mm": the photo's extent on the printable page of pageWidth x pageHeight printer
// pixels, through the poster's millimetre conversion, cut to whole millimetres.
QString passportSizeText(int pageWidth, int pageHeight, double widthFraction,
                         double heightFraction, int dpiX, int dpiY);

// The preview draws small photos (at most 100 pixels in either direction, at least 1 in both)
// from a copy of the picture reduced to the photo's size, large ones from the picture itself.
// A photo higher than the preview page is never placed (the sheet ends before its row), so no
// copy is made for it either: a very tall picture would otherwise ask for a copy of millions of
// rows at every paint.
bool passPreviewUsesReducedCopy(std::int64_t photoWidth, std::int64_t photoHeight,
                                const PassPreviewPage& page);

} // namespace poster
