/*
 * Forwards the printer device context's gdi::Device calls to the backend currently set.
 * Capabilities and size come from that backend's page geometry. Drawing goes to the backend's
 * current page device. With no backend or no page, each call does nothing or returns an empty or
 * invalid value. Switching backends through setBackend keeps the handle.
 */
#include "platform/printer/printer_device.h"

#include "platform/gdi/text_font.h"
#include "platform/printer/page_caps.h"

namespace printer {

int PrinterDevice::caps(int index) const
{
    // With no backend, every capability reads 0.
    return backend_ ? PageCaps(backend_->geometry(), index) : 0;
}

QSize PrinterDevice::size() const
{
    if (!backend_)
        return QSize();
    const RasterPageSetup page = backend_->geometry();
    // The printable area's size, not the paper's: the paper is physicalWidth and physicalHeight.
    return QSize(page.pageWidth, page.pageHeight);
}

void PrinterDevice::drawImage(const QRect& dest, const QImage& source)
{
    if (gdi::Device* p = page())
        p->drawImage(dest, source);
}

void PrinterDevice::drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source)
{
    if (gdi::Device* p = page())
        p->drawDib(dest, dib, source);
}

void PrinterDevice::fillRect(const QRect& rect, gdi::COLORREF color)
{
    if (gdi::Device* p = page())
        p->fillRect(rect, color);
}

void PrinterDevice::setPixel(int x, int y, gdi::COLORREF color)
{
    if (gdi::Device* p = page())
        p->setPixel(x, y, color);
}

gdi::COLORREF PrinterDevice::pixel(int x, int y) const
{
    const gdi::Device* p = page();
    // Outside a job there is no page to read, so the answer is CLR_INVALID rather than a colour.
    return p ? p->pixel(x, y) : gdi::CLR_INVALID;
}

void PrinterDevice::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    if (gdi::Device* p = page())
        p->line(x1, y1, x2, y2, pen);
}

void PrinterDevice::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (gdi::Device* p = page())
        p->text(x, y, text, fontHeight, color);
}

QSize PrinterDevice::textExtent(const QString& text, int fontHeight) const
{
    return gdi::textExtentFor(text, fontHeight);
}

} // namespace printer
