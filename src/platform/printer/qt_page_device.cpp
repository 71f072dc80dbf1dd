/*
 * Implements QtPageDevice's painting hooks as QPainter calls on the painter it was given. COLORREF
 * values become QColor, and drawing is clipped to the printable page from construction on.
 */
#include "platform/printer/qt_page_device.h"

#include <QFontMetrics>

#include "platform/gdi/text_font.h"

namespace printer {

namespace {

QColor ToQColor(gdi::COLORREF color)
{
    // Only the red, green and blue bytes are taken, so the colour is always opaque.
    return QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
}

} // namespace

QtPageDevice::QtPageDevice(QPainter& painter, const RasterPageSetup& geometry)
    : PageDevice(geometry), painter_(painter)
{
    clipToPage();
}

void QtPageDevice::clipToPage()
{
    painter_.setClipRect(pageRect());
}

void QtPageDevice::paintRect(const QRectF& rect, gdi::COLORREF color)
{
    painter_.fillRect(rect, ToQColor(color));
}

void QtPageDevice::paintImage(const QRectF& device, const QRect& visible, const QImage& image, bool)
{
    // A fully visible destination needs no extra clip; otherwise the clip is narrowed inside
    // save/restore so the page clip returns afterwards.
    if (QRectF(visible).contains(device)) {
        painter_.drawImage(device, image);
        return;
    }
    painter_.save();
    painter_.setClipRect(OnDevicePixels(visible), Qt::IntersectClip);
    painter_.drawImage(device, image);
    painter_.restore();
}

void QtPageDevice::paintText(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    const QFont font = gdi::fontForCellHeight(fontHeight);
    painter_.setFont(font);
    painter_.setPen(ToQColor(color));
    // drawText puts the baseline at its point; adding the ascent makes y the top of the text cell.
    painter_.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

} // namespace printer
