// The paper format fields: paper size, unprintable margins and glue-margin widths in
// millimetres, read from the printer's device capabilities.
#include <QLineEdit>

#include "mainwindow/main_form.h"
#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster/millimetres.h"

namespace {

QString millimetres(long double mm)
{
    return FloatToStr2(double(mm)) + QStringLiteral(" mm");
}

} // namespace

void TMainForm::UpdatePaperFormat()
{
    printer::TPrinter& p = printer::Printer();
    const gdi::HDC dc = p.Handle();
    const int physicalWidth = gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH);
    const int physicalHeight = gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT);
    const int offsetX = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX);
    const int offsetY = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY);
    const int dpiX = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    const int dpiY = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY);
    const int pageWidth = p.PageWidth();
    const int pageHeight = p.PageHeight();

    Edit6->setText(FloatToStr2(double(poster::pixelsToMillimetres(physicalWidth, dpiX)))
                   + QStringLiteral(" x ")
                   + millimetres(poster::pixelsToMillimetres(physicalHeight, dpiY)));
    Edit7->setText(millimetres(poster::pixelsToMillimetres(offsetY, dpiY)));
    Edit8->setText(millimetres(poster::pixelsToMillimetres(offsetX, dpiX)));
    Edit9->setText(millimetres(
        poster::pixelsToMillimetres(physicalWidth - pageWidth - offsetX, dpiX)));
    Edit10->setText(millimetres(
        poster::pixelsToMillimetres(physicalHeight - pageHeight - offsetY, dpiY)));
    // From the percentages alone, whether the glue margin is on or not.
    Edit1->setText(millimetres(
        poster::glueMarginMillimetres(pageWidth, int(KrandxlEd->Value()), dpiX)));
    Edit2->setText(millimetres(
        poster::glueMarginMillimetres(pageHeight, int(KrandylEd->Value()), dpiY)));
}

void TMainForm::BitBtn3Click(QObject* Sender)
{
    (void)Sender;
    ResetPictureButton(SetupBtn, SetupBtnDown, SetupBtnPressed);
    try {
        printer::ExecutePrinterSetupDialog(this);
    } catch (const printer::PrinterError& e) {
        vcl::MessageBox(this, e.message(), QString(), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
    }
    // Confirmed or cancelled, the fields and the layout follow the printer as it is now.
    UpdatePaperFormat();
    by_anpassen();
}

void TMainForm::KrandxlEdChange(QObject* Sender)
{
    (void)Sender;
    UpdatePaperFormat();
}
