/*
 * Keeps the box's picture in an off-screen gdi device the size of the widget, and paintEvent
 * copies that device onto the screen. ensureDevice compares the device with the widget's size and
 * calls makeDevice to replace it when they differ. needsPaint_ is set on construction, on show, by
 * Invalidate and by every new device; paintEvent erases and raises Paint only while it is set.
 * inPaint_ is true only during Paint, so drawing from a handler schedules no extra update. Mouse
 * press, move and release are passed on as signals with whole-pixel coordinates.
 */
#include "platform/vcl/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/vcl/mouse_buttons.h"

namespace vcl {

namespace {

int screenBits()
{
    // The desktop's DC is borrowed only to read its colour depth and is released before returning.
    const gdi::HWND desktop = gdi::GetDesktopWindow();
    const gdi::HDC screen = gdi::GetDC(desktop);
    const int bits = gdi::GetDeviceCaps(screen, gdi::BITSPIXEL);
    gdi::ReleaseDC(desktop, screen);
    return bits;
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves arrive also with no button held
    makeDevice();
}

PaintBox::~PaintBox()
{
    releaseDevice();
}

void PaintBox::makeDevice()
{
    // The old DC is deleted before the new one is made, and canvas_ is cleared with it.
    releaseDevice();
    // A device needs at least one pixel; a box of no size keeps a 1 x 1 one.
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    // Only a screen reporting exactly 8 bits gets an 8-bit device; 16 or 32 bits both give 24.
    dc_ = gdi::CreateDeviceDC(gdi::CreateRasterDevice(w, h, screenBits() == 8 ? 8 : 24));
    canvas_.SetHandle(dc_);
    // A new device is blank, so the next paintEvent must erase and raise Paint again.
    needsPaint_ = true;
}

void PaintBox::releaseDevice()
{
    if (dc_ != 0)
        gdi::DeleteDC(dc_);
    dc_ = 0;
    canvas_.SetHandle(0);
}

void PaintBox::ensureDevice()
{
    const gdi::Device* device = gdi::DeviceOf(dc_);
    // The comparison uses the same floor as makeDevice: a 0 x 50 box keeps its 1 x 50 device
    // instead of remaking it on each call.
    if (device == nullptr || device->size() != QSize(std::max(1, width()), std::max(1, height())))
        makeDevice();
}

gdi::Canvas& PaintBox::Canvas()
{
    ensureDevice();
    // Inside Paint, paintEvent copies the device right after the handlers return, so no update is
    // needed.
    if (!inPaint_)
        update();
    return canvas_;
}

gdi::HDC PaintBox::Handle()
{
    ensureDevice();
    if (!inPaint_)
        update();
    return dc_;
}

void PaintBox::Invalidate()
{
    needsPaint_ = true;
    update();
}

void PaintBox::Repaint()
{
    // eraseAndPaint clears needsPaint_, so the synchronous paintEvent from repaint() only copies
    // the device.
    eraseAndPaint();
    repaint();
}

void PaintBox::Flush()
{
    repaint();
}

QImage PaintBox::Picture()
{
    ensureDevice();
    return gdi::RasterImage(dc_);
}

void PaintBox::eraseAndPaint()
{
    ensureDevice();
    needsPaint_ = false;
    // A box without a parent erases with its own background colour.
    const QWidget* back = parentWidget() ? parentWidget() : this;
    const QColor c = back->palette().color(back->backgroundRole());
    if (gdi::Device* device = gdi::DeviceOf(dc_))
        device->fillRect(QRect(QPoint(0, 0), device->size()), gdi::RGB(c.red(), c.green(), c.blue()));
    inPaint_ = true;
    emit Paint();
    inPaint_ = false;
}

void PaintBox::paintEvent(QPaintEvent*)
{
    ensureDevice();
    if (needsPaint_)
        eraseAndPaint();
    QPainter painter(this);
    painter.drawImage(0, 0, gdi::RasterImage(dc_));
}

void PaintBox::showEvent(QShowEvent*)
{
    needsPaint_ = true;
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    ensureDevice();
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(LowestButton(event->buttons()), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

} // namespace vcl
