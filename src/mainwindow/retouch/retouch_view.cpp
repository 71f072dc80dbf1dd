// The retouch view: the whole picture at the top left of PaintBox2, as large as fits, with the
// dotted crop frame over it; and its zoom.
#include "image/dib_access.h"
#include "image/paint_dib.h"
#include "mainwindow/main_form.h"
#include "mainwindow/preview_fit.h"
#include "mainwindow/view_size.h"
#include "platform/gdi/canvas.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "retouch/crop_frame.h"

void TMainForm::PaintBox2Paint(QObject*)
{
    const int W = DibWidth(Dib);
    const int H = DibHeight(Dib);
    const QSize shown = PreviewFit(PaintBox2->Width(), PaintBox2->Height(), W, H);
    const int sw = shown.width();
    const int sh = shown.height();
    // Only the picture is drawn: it covers an old frame wherever that lay on the picture.
    PaintDib(PaintBox2->Handle(), 0, 0, sw, sh, Dib, 0, 0, W, H, true, gdi::SRCCOPY);

    gdi::Canvas& canvas = PaintBox2->Canvas();
    canvas.Pen.Color = gdi::RGB(0, 0, 0);
    canvas.Pen.Style = gdi::PS_DOT;
    canvas.Pen.Mode = gdi::R2_COPYPEN;
    canvas.Brush.Color = gdi::RGB(255, 255, 255);

    const retouch::ViewScale scale = retouch::viewScaleOf(sw, sh, W, H);
    ViewScaleX = scale.x;
    ViewScaleY = scale.y;
    ViewMaxX = scale.maxX;
    ViewMaxY = scale.maxY;
    const retouch::Rect f = retouch::frameOfCrop({CropRect.left, CropRect.top, CropRect.right, CropRect.bottom},
                                                 sw, sh, W, H);
    CropFrame = {f.left, f.top, f.right, f.bottom};

    // One line around, so that the dots run on from side to side.
    canvas.MoveTo(f.left, f.top);
    canvas.LineTo(f.right, f.top);
    canvas.LineTo(f.right, f.bottom);
    canvas.LineTo(f.left, f.bottom);
    canvas.LineTo(f.left, f.top);
}

void TMainForm::ZoomEd2Change(QObject*)
{
    PaintBox2->resize(ZoomedViewSize(ZoomEd2->Value(), ViewClientWidth, ViewClientHeight));
    PaintBox2->Repaint();
}
