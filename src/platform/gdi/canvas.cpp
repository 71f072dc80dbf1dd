/*
 * Draws on a device context through the canvas's Pen, Brush and Font settings. Each drawing call
 * builds fresh GDI objects in a scoped helper and selects them for that call alone. On leaving,
 * the helper restores what the context held and deletes the objects. Settings changed between
 * calls take effect on the next call, and nothing of the canvas stays selected in the context.
 */
#include "platform/gdi/canvas.h"

#include "platform/gdi/gdi.h"

namespace gdi {

namespace {

// Selects the canvas's pen and brush (and the brush colour as background) for one call and puts
// back what the context had.
class Tools {
public:
    Tools(HDC dc, const Canvas::PenSettings& pen, const Canvas::BrushSettings& brush)
        : dc_(dc), pen_(CreatePen(pen.Style, pen.Width, pen.Color)),
          brush_(CreateSolidBrush(brush.Color))
    {
        oldPen_ = SelectObject(dc_, pen_);
        oldBrush_ = SelectObject(dc_, brush_);
        oldBk_ = SetBkColor(dc_, brush.Color);
        oldRop_ = SetROP2(dc_, pen.Mode);
    }
    ~Tools()
    {
        // A zero old mode is taken as nothing to put back.
        if (oldRop_ != 0)
            SetROP2(dc_, oldRop_);
        SetBkColor(dc_, oldBk_);
        // The old objects go back in before the new ones are deleted, so the context never holds a
        // deleted pen or brush.
        SelectObject(dc_, oldBrush_);
        SelectObject(dc_, oldPen_);
        DeleteObject(brush_);
        DeleteObject(pen_);
    }
    Tools(const Tools&) = delete;
    Tools& operator=(const Tools&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    HGDIOBJ oldPen_ = 0;
    HGDIOBJ oldBrush_ = 0;
    COLORREF oldBk_ = 0;
    int oldRop_ = 0;
};

class FontScope {
public:
    FontScope(HDC dc, int height) : dc_(dc), font_(CreateFontOfHeight(height))
    {
        old_ = SelectObject(dc_, font_);
    }
    ~FontScope()
    {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_ = 0;
};

} // namespace

void Canvas::SetPixel(int x, int y, COLORREF color)
{
    gdi::SetPixel(dc_, x, y, color);
}

COLORREF Canvas::GetPixel(int x, int y) const
{
    return gdi::GetPixel(dc_, x, y);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    Tools tools(dc_, Pen, Brush);
    gdi::Rectangle(dc_, left, top, right, bottom);
}

void Canvas::MoveTo(int x, int y)
{
    // MoveTo only moves the current position, so it selects no pen; the LineTo that follows draws
    // from there.
    gdi::MoveToEx(dc_, x, y, nullptr);
}

void Canvas::LineTo(int x, int y)
{
    Tools tools(dc_, Pen, Brush);
    gdi::LineTo(dc_, x, y);
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    Tools tools(dc_, Pen, Brush);
    FontScope font(dc_, Font.Height);
    gdi::TextOut(dc_, x, y, text);
}

int Canvas::TextWidth(const QString& text) const
{
    // Text is measured with the same font height that TextOut selects, so the size matches what
    // would be drawn.
    FontScope font(dc_, Font.Height);
    SIZE size{0, 0};
    GetTextExtentPoint32(dc_, text, &size);
    return size.cx;
}

int Canvas::TextHeight(const QString& text) const
{
    FontScope font(dc_, Font.Height);
    SIZE size{0, 0};
    GetTextExtentPoint32(dc_, text, &size);
    return size.cy;
}

} // namespace gdi
