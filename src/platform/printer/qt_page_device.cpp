#include "platform/printer/qt_page_device.h"

#include "platform/gdi/dib_view.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/gdi/line_walk.h"
#include "platform/gdi/text_font.h"
#include "platform/printer/image_placement.h"
#include "platform/printer/page_caps.h"

namespace printer {

namespace {

// More pixels than this since the last other drawing are sent at once (the guide lines of a
// sheet stay well below it), so the batch never holds a large part of a page.
constexpr std::size_t kPixelBatchLimit = 1 << 18;

// Print renderers paint every device pixel that a shape touches at all (PostScript's rule), and
// the page description's decimal coordinates are not exact: a rectangle ending on a pixel border
// would paint the next row too. Drawn a sixty-fourth of a pixel smaller on each side, it covers
// exactly its pixels under that rule and under pixel-centre sampling alike.
QRectF OnDevicePixels(const QRect& rect)
{
    constexpr qreal kInset = 1.0 / 64;
    return QRectF(rect).adjusted(kInset, kInset, -kInset, -kInset);
}

QColor ToQColor(gdi::COLORREF color)
{
    return QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
}

} // namespace

QtPageDevice::QtPageDevice(QPainter& painter, const RasterPageSetup& geometry, bool compressPhotos)
    : painter_(painter), geometry_(geometry), compressPhotos_(compressPhotos)
{
    clipToPage();
}

void QtPageDevice::clipToPage()
{
    painter_.setClipRect(QRect(QPoint(0, 0), size()));
}

int QtPageDevice::caps(int index) const
{
    return PageCaps(geometry_, index);
}

QSize QtPageDevice::size() const
{
    return QSize(geometry_.pageWidth, geometry_.pageHeight);
}

void QtPageDevice::flushPixels()
{
    if (pixels_.empty())
        return;
    for (const ColouredRect& r : pixels_.takeRects())
        painter_.fillRect(OnDevicePixels(r.rect), ToQColor(r.color));
}

void QtPageDevice::drawImage(const QRect& dest, const QImage& source)
{
    flushPixels();
    const PlacedImage placed = PlaceImage(dest, source, QRect(QPoint(0, 0), size()));
    if (!placed.image.isNull())
        painter_.drawImage(OnDevicePixels(placed.device), placed.image);
}

void QtPageDevice::drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source)
{
    painter_.setRenderHint(QPainter::LosslessImageRendering, !(compressPhotos_ && dib.bitCount() == 24));
    gdi::Device::drawDib(dest, dib, source);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
}

void QtPageDevice::fillRect(const QRect& rect, gdi::COLORREF color)
{
    const QRect visible = rect.intersected(QRect(QPoint(0, 0), size()));
    if (visible.isEmpty())
        return;
    flushPixels();
    painter_.fillRect(OnDevicePixels(visible), ToQColor(color));
}

void QtPageDevice::setPixel(int x, int y, gdi::COLORREF color)
{
    if (!QRect(QPoint(0, 0), size()).contains(x, y))
        return;
    pixels_.set(x, y, color);
    if (pixels_.size() > kPixelBatchLimit)
        flushPixels();
}

gdi::COLORREF QtPageDevice::pixel(int x, int y) const
{
    if (!QRect(QPoint(0, 0), size()).contains(x, y))
        return gdi::CLR_INVALID;
    gdi::COLORREF color = gdi::RGB(255, 255, 255);
    pixels_.lookup(x, y, &color);
    return color;
}

void QtPageDevice::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    // The layer's own walk gives the same pixels as on a raster device; the batch turns them
    // into rectangles, one for a whole line along a row or a column.
    flushPixels();
    const int width = std::max(pen.width, 1);
    gdi::walkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
        const gdi::COLORREF c = (pen.style == gdi::PS_DOT && (pen.phase + step) % 2 != 0) ? pen.gapColor : pen.color;
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx)
                setPixel(x + dx - width / 2, y + dy - width / 2, c);
    });
    flushPixels();
}

void QtPageDevice::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (text.isEmpty())
        return;
    flushPixels();
    const QFont font = gdi::fontForCellHeight(fontHeight);
    painter_.setFont(font);
    painter_.setPen(ToQColor(color));
    painter_.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

QSize QtPageDevice::textExtent(const QString& text, int fontHeight) const
{
    return gdi::textExtentFor(text, fontHeight);
}

} // namespace printer
