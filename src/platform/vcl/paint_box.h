#pragma once
// A paint box keeps its picture in a raster device of its own size (24 bits, or 8 bits when the
// screen has 8). Invalidate() and Repaint() first fill the device with the parent's background
// colour, as a parent erases behind its paint box, then raise Paint; the widget shows the device.
// Drawing into Canvas() or Handle() from outside Paint ("draw at once") goes to the same device:
// it is shown at the next turn of the event loop, or at once after Flush(). Resizing makes a new
// device (and a new Handle()) of the new size and paints it again; so does showing the box again
// (as a window exposed anew is painted anew), since its picture may have changed while hidden.
#include <QWidget>
#include <memory>

#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi_types.h"

namespace vcl {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    ~PaintBox() override;

    gdi::Canvas& Canvas();
    gdi::HDC Handle();
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Erase and raise Paint at the next turn of the event loop (Invalidate) or now (Repaint).
    void Invalidate();
    void Repaint();
    // Shows what was drawn into the device, now, without raising Paint.
    void Flush();
    // The device's picture, as the widget shows it.
    QImage Picture();

signals:
    void Paint();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // For moves, button is the lowest button held (Qt::NoButton when none is).
    void MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the device anew when the widget's size differs from it (a hidden widget learns of
    // its resize only when shown).
    void ensureDevice();
    void makeDevice();
    void releaseDevice();
    void eraseAndPaint();

    gdi::HDC dc_ = 0;
    gdi::Canvas canvas_;
    bool needsPaint_ = true;
    bool inPaint_ = false;
};

} // namespace vcl
