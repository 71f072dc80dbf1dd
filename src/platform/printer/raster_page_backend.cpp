#include "platform/printer/raster_page_backend.h"

#include <QCoreApplication>

#include "platform/gdi/gdi.h"

namespace printer {

RasterPageBackend::RasterPageBackend(const RasterPageSetup& setup)
    : setup_(setup), measure_(gdi::CreateRasterDevice(1, 1, 24))
{
}

RasterPageBackend::~RasterPageBackend()
{
    abort();
}

int RasterPageBackend::caps(int index) const
{
    switch (index) {
    case gdi::BITSPIXEL:
        return 24;
    case gdi::PLANES:
        return 1;
    case gdi::RASTERCAPS:
        return gdi::RC_STRETCHDIB | gdi::RC_DIBTODEV | gdi::RC_BITBLT | gdi::RC_STRETCHBLT;
    case gdi::LOGPIXELSX:
        return setup_.dpiX;
    case gdi::LOGPIXELSY:
        return setup_.dpiY;
    case gdi::PHYSICALWIDTH:
        return setup_.physicalWidth;
    case gdi::PHYSICALHEIGHT:
        return setup_.physicalHeight;
    case gdi::PHYSICALOFFSETX:
        return setup_.offsetX;
    case gdi::PHYSICALOFFSETY:
        return setup_.offsetY;
    case gdi::HORZRES:
        return setup_.pageWidth;
    case gdi::VERTRES:
        return setup_.pageHeight;
    default:
        return 0;
    }
}

QSize RasterPageBackend::size() const
{
    return QSize(setup_.pageWidth, setup_.pageHeight);
}

void RasterPageBackend::drawImage(const QRect& dest, const QImage& source)
{
    if (page_)
        page_->drawImage(dest, source);
}

void RasterPageBackend::drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source)
{
    if (page_)
        page_->drawDib(dest, dib, source);
}

void RasterPageBackend::fillRect(const QRect& rect, gdi::COLORREF color)
{
    if (page_)
        page_->fillRect(rect, color);
}

void RasterPageBackend::setPixel(int x, int y, gdi::COLORREF color)
{
    if (page_)
        page_->setPixel(x, y, color);
}

gdi::COLORREF RasterPageBackend::pixel(int x, int y) const
{
    return page_ ? page_->pixel(x, y) : gdi::CLR_INVALID;
}

void RasterPageBackend::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    if (page_)
        page_->line(x1, y1, x2, y2, pen);
}

void RasterPageBackend::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (page_)
        page_->text(x, y, text, fontHeight, color);
}

QSize RasterPageBackend::textExtent(const QString& text, int fontHeight) const
{
    if (page_)
        return page_->textExtent(text, fontHeight);
    return measure_->textExtent(text, fontHeight);
}

void RasterPageBackend::startPage()
{
    page_ = gdi::CreateRasterDevice(setup_.pageWidth, setup_.pageHeight, 24);
    pageDc_ = gdi::CreateDeviceDC(page_);
}

void RasterPageBackend::finishPage()
{
    pages_.push_back(gdi::RasterImage(pageDc_));
    gdi::DeleteDC(pageDc_);
    pageDc_ = 0;
    page_.reset();
}

void RasterPageBackend::beginDoc(const QString&)
{
    pages_.clear();
    startPage();
}

void RasterPageBackend::newPage()
{
    finishPage();
    QCoreApplication::processEvents();
    startPage();
}

void RasterPageBackend::endDoc()
{
    finishPage();
    QCoreApplication::processEvents();
}

void RasterPageBackend::abort()
{
    if (!page_)
        return;
    gdi::DeleteDC(pageDc_);
    pageDc_ = 0;
    page_.reset();
    pages_.clear();
}

} // namespace printer
