/*
 * Derives the passport sheet's sizes: the preview page's screen extent, the height fraction that
 * keeps the picture's shape, the millimetre label, and whether a photo draws from a reduced copy.
 * Each function works only on the values passed in.
 */
#include "poster/passport_size.h"

#include "platform/rtl/rounding.h"
#include "poster/millimetres.h"

namespace poster {

PassPreviewPage passPreviewPage(int boxWidth, int boxHeight, int pageWidth, int pageHeight,
                                double zoom, int viewClientHeight)
{
    PassPreviewPage p;
    // A page of no extent has no shape to scale to.
    if (pageWidth <= 0 || pageHeight <= 0)
        return p;
    // Example: box 420 wide, page 4000 x 5600: w 400 and h = 400 x 5600 / 4000 = 560. If 560
    // exceeds zoom x client height, the box height sets the size instead.
    std::int64_t w = std::int64_t(boxWidth) - 20;
    std::int64_t h = w * pageHeight / pageWidth;
    if (static_cast<double>(h) > zoom * viewClientHeight) {
        h = std::int64_t(boxHeight) - 20;
        w = h * pageWidth / pageHeight;
    }
    p.width = int(w);
    p.height = int(h);
    p.drawable = w >= 1 && h >= 1;
    return p;
}

double passHeightFraction(int pictureWidth, int pictureHeight, double widthFraction,
                          int pageWidth, int pageHeight)
{
    return double(static_cast<long double>(pictureHeight) * widthFraction * pageWidth
                  / pictureWidth / pageHeight);
}

QString passportSizeText(int pageWidth, int pageHeight, double widthFraction,
                         double heightFraction, int dpiX, int dpiY)
{
    // Each extent in printer pixels goes through the poster's millimetre chain and is then
    // truncated, so 25.9 mm shows as 25.
    const std::int64_t w =
        rtl::Trunc(lengthToMillimetres(static_cast<long double>(pageWidth) * widthFraction, dpiX));
    const std::int64_t h = rtl::Trunc(
        lengthToMillimetres(static_cast<long double>(pageHeight) * heightFraction, dpiY));
    return QStringLiteral("%1 x %2 mm").arg(w).arg(h);
}

bool passPreviewUsesReducedCopy(std::int64_t photoWidth, std::int64_t photoHeight,
                                const PassPreviewPage& page)
{
    // Only photos over 100 pixels in both directions draw from the picture itself. One over 100 in
    // just one direction still qualifies unless it is taller than the page.
    if (photoWidth > 100 && photoHeight > 100)
        return false;
    if (photoHeight > page.height)
        return false;
    return photoWidth >= 1 && photoHeight >= 1;
}

} // namespace poster
