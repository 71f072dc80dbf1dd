#pragma once
// The printer device of a print-system page: it draws into a QPainter on the QPrinter.
// Pictures go to the page at their own resolution, without smoothing (see PlaceImage;
// photographs in PDF files compressed as photographs, the others losslessly); rectangles and text are vector drawing; single pixels and the pixels of lines
// are gathered into filled rectangles (see PixelBatch). The page is never rasterised here.
#include <QPainter>

#include "platform/gdi/device.h"
#include "platform/printer/pixel_runs.h"
#include "platform/printer/printer.h"

namespace printer {

class QtPageDevice : public gdi::Device {
public:
    // The painter is active on the page; the geometry is the printer's. With compressPhotos,
    // direct-colour pictures go in compressed as photographs are (see drawDib).
    QtPageDevice(QPainter& painter, const RasterPageSetup& geometry, bool compressPhotos = false);

    int caps(int index) const override;
    QSize size() const override;
    void drawImage(const QRect& dest, const QImage& source) override;
    // Direct-colour pictures (photographs) may go into the page description compressed as
    // photographs are, which keeps a poster's file about as small as other programs make it;
    // paletted pictures (drawings, scanned text) always stay exact.
    void drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    // The colour last set at (x, y) by setPixel or a line when nothing else has been drawn
    // since; white otherwise, as the page itself cannot be read back; CLR_INVALID off the page.
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

    // Nothing drawn leaves the printable page, as on the raster pages: the unprintable margins
    // stay blank. Set again for each new page.
    void clipToPage();
    // Sends the pixels gathered so far (before the page ends).
    void flushPixels();
    // Forgets them (when the job is aborted).
    void dropPixels() { pixels_.takeRects(); }

private:
    QPainter& painter_;
    RasterPageSetup geometry_;
    PixelBatch pixels_;
    bool compressPhotos_;
};

} // namespace printer
