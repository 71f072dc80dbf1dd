// The passport sheet's preview: the printable page scaled into the paint box, white, with the
// photos tiled on it as the print will place them, and the photo's size on paper.
#include <QLineEdit>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "mainwindow/view_size.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/rtl/rounding.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/zelbrix.h"
#include "poster/passport_reduced_copy.h"
#include "poster/passport_size.h"
#include "poster/passport_tiling.h"

void TMainForm::PaintBox3Paint(QObject* Sender)
{
    (void)Sender;
    const poster::Size page = poster::form::printablePage();
    const poster::PassPreviewPage view =
        poster::passPreviewPage(PaintBox3->Width(), PaintBox3->Height(), page.width,
                                page.height, Zoom3ED->Value(), ViewClientHeight);
    // A box too small to hold a page of one pixel shows nothing and places no photo.
    if (!view.drawable) {
        PassCopies = 0;
        return;
    }

    gdi::Canvas& canvas = PaintBox3->Canvas();
    canvas.Pen.Color = gdi::RGB(255, 255, 255);
    canvas.Brush.Color = gdi::RGB(255, 255, 255);
    canvas.Pen.Mode = gdi::R2_COPYPEN;
    canvas.Rectangle(10, 10, 10 + view.width, 10 + view.height);

    PassWidth = Breit3ED->Value();
    PassHeight = poster::passHeightFraction(DibWidth(Dib), DibHeight(Dib), PassWidth, view.width,
                                            view.height);
    PassSpacing = SpaceED->Value();
    PassBorder = Rand3ED->Value();

    const gdi::HDC printerDc = printer::Printer().Handle();
    GroesseLabel->setText(poster::passportSizeText(
        page.width, page.height, PassWidth, PassHeight,
        gdi::GetDeviceCaps(printerDc, gdi::LOGPIXELSX), gdi::GetDeviceCaps(printerDc, gdi::LOGPIXELSY)));

    const std::int64_t pw = rtl::Trunc(static_cast<long double>(view.width) * PassWidth);
    const std::int64_t ph = rtl::Trunc(static_cast<long double>(view.height) * PassHeight);
    PassPreviewDib = TDib{};
    if (poster::passPreviewUsesReducedCopy(pw, ph, view))
        poster::passportReducedCopy(PassPreviewDib, Dib, int(pw), int(ph));

    if (poster::passportTilingPossible({PassWidth, PassHeight, PassSpacing, PassBorder}))
        PrintPassPage(PaintBox3->Handle(), 10, 10, 10 + view.width, 10 + view.height, false);

    deldib(PassPreviewDib);
    PassPreviewDib = TDib{};
}

void TMainForm::ZoomEd3Change(QObject* Sender)
{
    (void)Sender;
    PaintBox3->resize(ZoomedViewSize(Zoom3ED->Value(), ViewClientWidth, ViewClientHeight));
    PaintBox3->Repaint();
}
