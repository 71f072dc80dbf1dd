#pragma once
// What a device context draws into. Two kinds exist: the raster device (an in-memory surface of
// 24 bits, or of 8 bits with a realised palette; it backs every paint box and every test, and
// draws pixel-exactly) and the printer device (src/platform/printer, drawing into the print
// system). The GDI functions of gdi.h turn their arguments into these few primitives.
#include <QImage>
#include <QRect>
#include <QString>
#include <QSize>
#include <memory>

#include "platform/gdi/gdi_types.h"

namespace gdi {

class DibView;

struct PenSpec {
    COLORREF color = 0;
    int style = PS_SOLID; // PS_SOLID or PS_DOT
    int width = 1;
    // A dotted line sets one pixel and leaves the next along the line: the pixels whose position
    // (phase + steps from the start) is even get `color`, the others `gapColor`.
    COLORREF gapColor = RGB(255, 255, 255);
    int phase = 0;
};

class Device {
public:
    virtual ~Device() = default;

    // GetDeviceCaps for this device (BITSPIXEL, RASTERCAPS, LOGPIXELSX, PHYSICALWIDTH, ...).
    virtual int caps(int index) const = 0;
    virtual QSize size() const = 0;
    int bitsPerPixel() const { return caps(BITSPIXEL); }

    // The palette realised on an 8-bit device; drawing maps colours to its nearest entry.
    virtual void realizePalette(const PALETTEENTRY* entries, int count) { (void)entries; (void)count; }

    // Draws a picture given at its source resolution (top row first) stretched into dest,
    // nearest pixel (nearest_map.h), no smoothing: the COLORONCOLOR stretch. Fully transparent
    // pixels of a source with an alpha channel leave the device as it is.
    virtual void drawImage(const QRect& dest, const QImage& source) = 0;
    // The part `source` (y from the top) of a device-independent bitmap, stretched into dest
    // the same way; by default through drawImage of that part.
    virtual void drawDib(const QRect& dest, const DibView& dib, const QRect& source);
    virtual void fillRect(const QRect& rect, COLORREF color) = 0;
    virtual void setPixel(int x, int y, COLORREF color) = 0;
    virtual COLORREF pixel(int x, int y) const = 0;
    // A line from (x1, y1) up to, not including, (x2, y2), as device lines end.
    virtual void line(int x1, int y1, int x2, int y2, const PenSpec& pen) = 0;
    // Text with its top-left at (x, y); fontHeight is the character cell height in pixels.
    virtual void text(int x, int y, const QString& text, int fontHeight, COLORREF color) = 0;
    virtual QSize textExtent(const QString& text, int fontHeight) const = 0;
};

} // namespace gdi
