// Pens, brushes and fonts, and the pixels, lines, rectangles and text drawn with them.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"

namespace gdi {

namespace {

template <typename T>
const T& selected(HGDIOBJ handle, HGDIOBJ stock)
{
    // An object deleted while selected leaves the context with the stock one.
    const T* found = objects::find<T>(handle);
    // The stock handle must always resolve, because its result is dereferenced without a check.
    return found ? *found : *objects::find<T>(stock);
}

// Joins the pen object with the context's state: the background colour fills the dot gaps, and
// dotPhase carries the pattern on from earlier lines.
PenSpec penOf(const objects::Dc& d)
{
    const objects::Pen& pen = selected<objects::Pen>(d.pen, objects::stockPen());
    PenSpec spec;
    spec.color = pen.color;
    spec.style = pen.style;
    spec.width = pen.width;
    spec.gapColor = d.bkColor;
    spec.phase = d.dotPhase;
    return spec;
}

int fontHeightOf(const objects::Dc& d)
{
    return selected<objects::Font>(d.font, objects::stockFont()).height;
}

} // namespace

HPEN CreatePen(int style, int width, COLORREF color)
{
    // Any other style gives 0. A width below 1 becomes 1, so a width of 0 still draws one pixel.
    if (style != PS_SOLID && style != PS_DOT)
        return 0;
    return objects::add(objects::Pen{style, std::max(width, 1), color});
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return objects::add(objects::Brush{color});
}

HFONT CreateFontOfHeight(int height)
{
    return objects::add(objects::Font{height});
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return CLR_INVALID;
    const COLORREF previous = d->bkColor;
    d->bkColor = color;
    return previous;
}

int SetROP2(HDC dc, int mode)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || mode != R2_COPYPEN)
        return 0; // copy is the one mix mode the drawing code uses
    const int previous = d->rop2;
    d->rop2 = mode;
    return previous;
}

// Returns the colour read back after writing. On an 8-bit device this is the nearest palette
// colour, not necessarily the one asked for.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    Device* device = DeviceOf(dc);
    if (!device)
        return CLR_INVALID;
    device->setPixel(x, y, color);
    return device->pixel(x, y);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    const Device* device = DeviceOf(dc);
    return device ? device->pixel(x, y) : CLR_INVALID;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return 0;
    if (previous)
        *previous = POINT{d->x, d->y};
    d->x = x;
    d->y = y;
    // Resetting the phase restarts the dot pattern, so the first pixel after a MoveTo is always a
    // dot.
    d->dotPhase = 0;
    return 1;
}

BOOL LineTo(HDC dc, int x, int y)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return 0;
    d->device->line(d->x, d->y, x, y, penOf(*d));
    // The line steps once per pixel along its longer axis, so the phase grows by that many. For
    // example, (0,0) to (5,2) draws positions 0..4; the next line starts at position 5, a gap, so
    // the alternation continues.
    d->dotPhase += std::max(std::abs(x - d->x), std::abs(y - d->y));
    d->x = x;
    d->y = y;
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return 0;
    // Reversed corners are put in order first, so (4,3,0,0) draws the same as (0,0,4,3).
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // A zero width or height draws nothing but still reports success.
    if (right == left || bottom == top)
        return 1;
    const objects::Brush& brush = selected<objects::Brush>(d->brush, objects::stockBrush());
    d->device->fillRect(QRect(left, top, right - left, bottom - top), brush.color);
    // The outline lies on the outermost pixels inside the rectangle, one dot pattern around it.
    PenSpec pen = penOf(*d);
    // The outline always starts its own pattern at the top-left corner, and the context's dotPhase
    // is left unchanged.
    pen.phase = 0;
    // Each side stops one pixel short of its end, and the next side begins there, so every corner
    // is drawn once. For left=0, top=0, right=4, bottom=3: r=3, b=2, the sides draw 3, 2, 3 and 2
    // pixels, and the phase grows by the same amounts.
    const int r = right - 1;
    const int b = bottom - 1;
    const int corners[5][2] = {{left, top}, {r, top}, {r, b}, {left, b}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        d->device->line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], pen);
        pen.phase += std::max(std::abs(corners[i + 1][0] - corners[i][0]),
                              std::abs(corners[i + 1][1] - corners[i][1]));
    }
    return 1;
}

BOOL TextOut(HDC dc, int x, int y, const QString& text)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return 0;
    const int height = fontHeightOf(*d);
    // Text is opaque: its cell is filled with the background colour, then written in black.
    const QSize extent = d->device->textExtent(text, height);
    // The cell is filled before the text is written; reversing the order would paint over the
    // text.
    d->device->fillRect(QRect(QPoint(x, y), extent), d->bkColor);
    d->device->text(x, y, text, height, RGB(0, 0, 0));
    return 1;
}

BOOL GetTextExtentPoint32(HDC dc, const QString& text, SIZE* size)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || !size)
        return 0;
    // The extent uses the same font height as TextOut, so the measured size matches the cell that
    // TextOut fills.
    const QSize extent = d->device->textExtent(text, fontHeightOf(*d));
    *size = SIZE{extent.width(), extent.height()};
    return 1;
}

} // namespace gdi
