// Device-independent bitmaps onto devices and into bitmaps, and bitmaps from memory contexts
// onto devices. Every stretch takes the nearest pixel (nearest_map.h); only SRCCOPY is drawn.
#include <QPainter>
#include <climits>

#include "platform/gdi/dib_view.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster_device.h"

namespace gdi {

namespace {

bool positive(int a, int b, int c, int d)
{
    return a > 0 && b > 0 && c > 0 && d > 0;
}

// The part `rect` of a picture; what lies outside it comes out transparent.
QImage cropped(const QImage& image, const QRect& rect)
{
    if (image.rect().contains(rect))
        return image.copy(rect);
    QImage part(rect.size(), QImage::Format_ARGB32);
    if (part.isNull())
        return part;
    part.fill(Qt::transparent);
    QPainter painter(&part);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), image, rect);
    return part;
}

} // namespace

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop)
{
    Device* device = DeviceOf(dc);
    if (!device)
        return 0;
    if (!(device->caps(RASTERCAPS) & RC_STRETCHDIB))
        return GDI_ERROR;
    if (rop != SRCCOPY || !positive(destWidth, destHeight, srcWidth, srcHeight))
        return 0;
    const std::optional<DibView> dib = DibView::make(info, bits, usage);
    if (!dib)
        return 0;
    // ySrc counts from the bottom row, as the rows are stored.
    const QRect source(xSrc, dib->height() - ySrc - srcHeight, srcWidth, srcHeight);
    device->drawDib(QRect(xDest, yDest, destWidth, destHeight), *dib, source);
    return srcHeight;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT usage)
{
    Device* device = DeviceOf(dc);
    if (!device || !(device->caps(RASTERCAPS) & RC_DIBTODEV))
        return 0;
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX || startScan > INT_MAX
        || scanLines > INT_MAX)
        return 0;
    const std::optional<DibView> dib =
        DibView::make(info, bits, usage, int(startScan), int(scanLines));
    if (!dib)
        return 0;
    const QRect source(xSrc, dib->height() - ySrc - int(height), int(width), int(height));
    device->drawDib(QRect(xDest, yDest, int(width), int(height)), *dib, source);
    return int(scanLines);
}

int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, const void* bits,
              const BITMAPINFO* info, UINT usage)
{
    objects::Bitmap* target = objects::find<objects::Bitmap>(bitmap);
    if (!target || startScan > INT_MAX || scanLines > INT_MAX)
        return 0;
    const std::optional<DibView> dib =
        DibView::make(info, bits, usage, int(startScan), int(scanLines));
    if (!dib)
        return 0;
    // A palette bitmap takes the colours of the palette selected in the context.
    if (const objects::Dc* d = objects::find<objects::Dc>(dc))
        if (const objects::Palette* p = objects::find<objects::Palette>(d->palette))
            target->surface->realizePalette(p->entries.data(), int(p->entries.size()));
    // The bitmap's origin is its bottom-left corner, as the DIB's is.
    const QRect all(0, 0, dib->width(), dib->height());
    target->surface->drawDib(all.translated(0, target->height - dib->height()), *dib, all);
    return int(scanLines);
}

BOOL StretchBlt(HDC dest, int xDest, int yDest, int destWidth, int destHeight, HDC src, int xSrc,
                int ySrc, int srcWidth, int srcHeight, DWORD rop)
{
    // A device without RC_STRETCHBLT refuses bitmaps from memory contexts altogether; our
    // layer does not emulate the copy for it.
    Device* target = DeviceOf(dest);
    const auto* source = dynamic_cast<const RasterDevice*>(DeviceOf(src));
    if (!target || !source || !(target->caps(RASTERCAPS) & RC_STRETCHBLT))
        return 0;
    if (rop != SRCCOPY || !positive(destWidth, destHeight, srcWidth, srcHeight))
        return 0;
    target->drawImage(QRect(xDest, yDest, destWidth, destHeight),
                      cropped(source->image(), QRect(xSrc, ySrc, srcWidth, srcHeight)));
    return 1;
}

} // namespace gdi
