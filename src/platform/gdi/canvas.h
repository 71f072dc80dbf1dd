#pragma once
// A drawing surface's canvas as the windows use it: pen, brush and font settings over a device
// context, with single pixels, rectangles, lines and text. Paint boxes and the printer hand one
// out; the device context stays theirs.
#include <QString>

#include "platform/gdi/gdi_types.h"

namespace gdi {

class Canvas {
public:
    explicit Canvas(HDC dc = 0) : dc_(dc) {}

    HDC Handle() const { return dc_; }
    void SetHandle(HDC dc) { dc_ = dc; }

    struct PenSettings {
        COLORREF Color = 0;
        int Mode = R2_COPYPEN;
        int Style = PS_SOLID;
        int Width = 1;
    } Pen;
    struct BrushSettings {
        COLORREF Color = RGB(255, 255, 255);
    } Brush;
    struct FontSettings {
        int Height = 11; // character cell height in device pixels
    } Font;

    void SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    // Filled with the brush and outlined with the pen; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void MoveTo(int x, int y);
    // Ends one pixel before (x, y); a dotted pen's pattern goes on from the line before, up to
    // the next MoveTo.
    void LineTo(int x, int y);
    // Black Liberation Sans on the brush colour.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

private:
    HDC dc_; // the current position lives in the device context
};

} // namespace gdi
