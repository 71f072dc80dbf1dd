#include "image/dib_access.h"
#include "image/paint_dib.h"
#include "mainwindow/main_form.h"
#include "mainwindow/preview_fit.h"
#include "platform/vcl/paint_box.h"

// The load tab's preview: the whole picture at the top left of the box, as large as fits.
void TMainForm::PaintBox1Paint(QObject*)
{
    const int W = DibWidth(Dib);
    const int H = DibHeight(Dib);
    const QSize shown = PreviewFit(PaintBox1->Width(), PaintBox1->Height(), W, H);
    PaintDib(PaintBox1->Handle(), 0, 0, shown.width(), shown.height(), Dib, 0, 0, W, H, true, gdi::SRCCOPY);
}
