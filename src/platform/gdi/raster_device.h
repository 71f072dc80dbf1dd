#pragma once
// The raster device: an in-memory surface that draws pixel-exactly. At 24 bits (and the other
// direct-colour depths a screen may report: 16, 32) it keeps every colour; at 8 bits or fewer it
// is a palette device: each colour drawn becomes the nearest entry of the realised palette, and
// reading a pixel gives that entry's colour. Paint boxes, bitmaps and tests draw into it.
#include <QHash>
#include <QImage>
#include <vector>

#include "platform/gdi/device.h"

namespace gdi {

constexpr int kDefaultRasterCaps = RC_STRETCHDIB | RC_DIBTODEV | RC_BITBLT | RC_STRETCHBLT;

class RasterDevice : public Device {
public:
    // The surface starts white. A palette device starts with black and white realised (the
    // first and last of the default palette's colours for more than one bit).
    RasterDevice(int width, int height, int bitsPerPixel);

    bool isValid() const { return size_.isEmpty() || !surface_.isNull(); }

    int caps(int index) const override;
    QSize size() const override { return size_; }
    void realizePalette(const PALETTEENTRY* entries, int count) override;
    void drawImage(const QRect& dest, const QImage& source) override;
    void drawDib(const QRect& dest, const DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, COLORREF color) override;
    void setPixel(int x, int y, COLORREF color) override;
    COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

    // RC_PALETTE follows the depth (set at 8 bits or fewer) and need not be given.
    void setRasterCaps(int rasterCaps) { rasterCaps_ = rasterCaps; }
    void setLogPixels(int dpiX, int dpiY);
    // The surface (RGB32).
    const QImage& image() const { return surface_; }

private:
    QRgb mapColor(QRgb color);
    void put(int x, int y, QRgb color);
    template <typename Sample>
    void stretch(const QRect& dest, int srcWidth, int srcHeight, Sample&& sample);

    QImage surface_;
    QSize size_;
    int bitsPerPixel_;
    int rasterCaps_ = kDefaultRasterCaps;
    int dpiX_ = 96;
    int dpiY_ = 96;
    std::vector<PALETTEENTRY> palette_;
    QHash<QRgb, QRgb> mapped_;
};

} // namespace gdi
