#pragma once
// What the print-system pages have in common, whatever writes the page description: the page's
// capabilities, pictures placed at their own resolution (see PlaceImage), rectangles and text
// clipped to the printable page, and single pixels and the pixels of lines gathered into filled
// rectangles (see PixelBatch). A subclass only paints the results; the page is never rasterised.
#include <QImage>
#include <QRectF>

#include "platform/gdi/device.h"
#include "platform/printer/pixel_runs.h"
#include "platform/printer/printer.h"

namespace printer {

// Print renderers paint every device pixel that a shape touches at all (PostScript's rule), and
// the page description's decimal coordinates are not exact: a rectangle ending on a pixel border
// would paint the next row too. Drawn a sixty-fourth of a pixel smaller on each side, it covers
// exactly its pixels under that rule and under pixel-centre sampling alike.
QRectF OnDevicePixels(const QRectF& rect);

class PageDevice : public gdi::Device {
public:
    explicit PageDevice(const RasterPageSetup& geometry) : geometry_(geometry) {}

    int caps(int index) const override;
    QSize size() const override;
    void drawImage(const QRect& dest, const QImage& source) override;
    // Direct-colour pictures (photographs) are painted as photographs; paletted ones (drawings,
    // scanned text) as exact pictures.
    void drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    // The colour last set at (x, y) by setPixel or a line when nothing else has been drawn
    // since; white otherwise, as the page itself cannot be read back; CLR_INVALID off the page.
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

    // Sends the pixels gathered so far (before the page ends).
    void flushPixels();
    // Forgets them (when the job is aborted).
    void dropPixels() { pixels_.takeRects(); }

protected:
    const RasterPageSetup& geometry() const { return geometry_; }
    QRect pageRect() const { return QRect(QPoint(0, 0), size()); }

    // A rectangle of device pixels (given by OnDevicePixels) filled with one colour.
    virtual void paintRect(const QRectF& rect, gdi::COLORREF color) = 0;
    // A picture stretched over `device` (given by OnDevicePixels) without smoothing, painting
    // only the pixels of `visible`; `photo` when it may be compressed as photographs are. Pixels
    // with an alpha of 0 leave the page as it is, the others are opaque.
    virtual void paintImage(const QRectF& device, const QRect& visible, const QImage& image, bool photo) = 0;
    // Whether photographs go in compressed: they then keep the block grid of the picture they
    // come from (see drawDib).
    virtual bool compressesPhotos() const { return false; }
    // Text with its cell's top-left at (x, y), in the layer's font for the cell height.
    virtual void paintText(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) = 0;

private:
    void placeImage(const QRect& dest, const QImage& source, bool photo, QPoint lead = QPoint());

    RasterPageSetup geometry_;
    PixelBatch pixels_;
};

} // namespace printer
