#include "platform/printer/printer_device.h"

namespace printer {

void PrinterDevice::drawImage(const QRect& dest, const QImage& source)
{
    if (backend_)
        backend_->drawImage(dest, source);
}

void PrinterDevice::drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source)
{
    if (backend_)
        backend_->drawDib(dest, dib, source);
}

void PrinterDevice::fillRect(const QRect& rect, gdi::COLORREF color)
{
    if (backend_)
        backend_->fillRect(rect, color);
}

void PrinterDevice::setPixel(int x, int y, gdi::COLORREF color)
{
    if (backend_)
        backend_->setPixel(x, y, color);
}

gdi::COLORREF PrinterDevice::pixel(int x, int y) const
{
    return backend_ ? backend_->pixel(x, y) : gdi::CLR_INVALID;
}

void PrinterDevice::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    if (backend_)
        backend_->line(x1, y1, x2, y2, pen);
}

void PrinterDevice::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (backend_)
        backend_->text(x, y, text, fontHeight, color);
}

QSize PrinterDevice::textExtent(const QString& text, int fontHeight) const
{
    return backend_ ? backend_->textExtent(text, fontHeight) : QSize();
}

} // namespace printer
