// Drawing and moving the crop frame with the mouse. Every button behaves alike. A drag needs no
// capture of its own: the paint box that took the press keeps receiving the moves and the
// release, in its own coordinates, wherever the pointer goes until the button is let go.
#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "retouch/crop_frame.h"

namespace {

Qt::CursorShape shapeOf(std::int16_t cursor)
{
    switch (cursor) {
    case retouch::crSizeNESW: return Qt::SizeBDiagCursor;
    case retouch::crSizeNS: return Qt::SizeVerCursor;
    case retouch::crSizeNWSE: return Qt::SizeFDiagCursor;
    case retouch::crSizeWE: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

retouch::Rect rectOf(const TIntRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

TIntRect intRectOf(const retouch::Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

void TMainForm::setcursor_(std::int16_t Cursor)
{
    const Qt::CursorShape shape = shapeOf(Cursor);
    if (PaintBox2->cursor().shape() != shape)
        PaintBox2->setCursor(shape);
}

void TMainForm::PaintBox2MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y)
{
    // A view that shows the picture with no width or height has no scale to map the pointer
    // back into the picture: no edge is near and a drag leaves the rectangle as it is.
    const retouch::ViewScale view{ViewScaleX, ViewScaleY, ViewMaxX, ViewMaxY};
    if (FrameDragging != 1) {
        const retouch::Grabs near = view.showsPicture() ? retouch::edgesNear(rectOf(CropFrame), X, Y) : retouch::Grabs{};
        GrabLeft = near.left;
        GrabRight = near.right;
        GrabTop = near.top;
        GrabBottom = near.bottom;
        NearFrameEdge = near.any();
        setcursor_(retouch::sizingCursor(near));
        return;
    }
    if (!view.showsPicture())
        return;
    const retouch::DragStep step =
        retouch::dragFrame(rectOf(CropFrame), {GrabLeft, GrabRight, GrabTop, GrabBottom}, X, Y, view);
    CropFrame = intRectOf(step.frame);
    CropRect = intRectOf(step.crop);
    GrabLeft = step.grabs.left;
    GrabRight = step.grabs.right;
    GrabTop = step.grabs.top;
    GrabBottom = step.grabs.bottom;
    PaintBox2Paint(PaintBox2);
    PaintBox2->Flush();
}

void TMainForm::PaintBox2MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (NearFrameEdge) {
        FrameDragging = 1;
        return;
    }
    if (X > ViewMaxX || Y > ViewMaxY || X < 0 || Y < 0)
        return;
    // A new frame from the pointer: its right and bottom follow, its left and top stay.
    FrameDragging = 1;
    CropFrame = {X, Y, X, Y};
    GrabRight = true;
    GrabBottom = true;
    const std::int32_t x = retouch::pictureCoordinate(X, ViewScaleX);
    const std::int32_t y = retouch::pictureCoordinate(Y, ViewScaleY);
    CropRect = {x, y, x, y};
    PaintBox2Paint(PaintBox2);
    PaintBox2->Flush();
}

void TMainForm::PaintBox2MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (FrameDragging == 1)
        FrameDragging = 0;
}
