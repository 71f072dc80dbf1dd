/*
 * Answers a device-capability query for a printer page: a fixed depth, plane count and raster
 * flags, the geometry from the page set-up, and 0 for any other index.
 */
#include "platform/printer/page_caps.h"

namespace printer {

int PageCaps(const RasterPageSetup& page, int index)
{
    switch (index) {
    case gdi::BITSPIXEL:
        return 24;
    case gdi::PLANES:
        return 1;
    case gdi::RASTERCAPS:
        return gdi::RC_STRETCHDIB | gdi::RC_DIBTODEV | gdi::RC_BITBLT | gdi::RC_STRETCHBLT;
    case gdi::LOGPIXELSX:
        return page.dpiX;
    case gdi::LOGPIXELSY:
        return page.dpiY;
    case gdi::PHYSICALWIDTH:
        return page.physicalWidth;
    case gdi::PHYSICALHEIGHT:
        return page.physicalHeight;
    case gdi::PHYSICALOFFSETX:
        return page.offsetX;
    case gdi::PHYSICALOFFSETY:
        return page.offsetY;
    case gdi::HORZRES:
        return page.pageWidth;
    case gdi::VERTRES:
        return page.pageHeight;
    // Any index not listed reads as 0.
    default:
        return 0;
    }
}

} // namespace printer
