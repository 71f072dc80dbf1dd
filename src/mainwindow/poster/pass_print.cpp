// The passport sheet's print: one job of one page, white, with the photos tiled over the whole
// printable page. A sheet that would hold no photo is refused with a message before the job
// opens.
#include <QProgressBar>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/poster/print_run.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster/passport_size.h"
#include "poster/passport_tiling.h"

namespace {

// A white page alone is no sheet of photos: the run is refused with the photo's size and the
// room the border leaves, which together say what to change.
bool photosFitThePage(TMainForm& f, poster::Size page)
{
    const poster::PassFractions fractions{f.PassWidth, f.PassHeight, f.PassSpacing, f.PassBorder};
    if (poster::drawablePassportPhotos(fractions, 0, 0, page.width, page.height) > 0)
        return true;
    const gdi::HDC dc = printer::Printer().Handle();
    const int dpiX = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    const int dpiY = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY);
    const double inside = 1 - 2 * f.PassBorder;
    poster::form::refusePrintRun(
        f, QStringLiteral("Ein Paßbild wäre %1 groß, innerhalb des Randes hat die Seite aber nur "
                          "%2 Platz: Auf dem Blatt wäre kein Bild zu sehen! Wählen Sie eine "
                          "kleinere Breite, einen kleineren Rand oder ein weniger hohes Bild.")
               .arg(poster::passportSizeText(page.width, page.height, f.PassWidth, f.PassHeight, dpiX, dpiY),
                    poster::passportSizeText(page.width, page.height, inside, inside, dpiX, dpiY)));
    return false;
}

} // namespace

void TMainForm::PassDruckClick(QObject* Sender)
{
    (void)Sender;
    ResetPictureButton(GoBtn2, GoBtn2Down, GoBtn2Pressed);
    printer::TPrinter& P = printer::Printer();
    // A request that arrives while a job runs (the printer runs the event loop) is ignored.
    if (poster::form::PrintRunning() || P.Printing())
        return;
    const std::optional<poster::Size> page = poster::form::printablePageForRun(*this);
    if (!page)
        return;
    // The preview's count stays: it is the divisor of the progress.
    PassWidth = Breit3ED->Value();
    PassHeight = poster::passHeightFraction(DibWidth(Dib), DibHeight(Dib), PassWidth, page->width, page->height);
    PassSpacing = SpaceED->Value();
    PassBorder = Rand3ED->Value();
    if (!photosFitThePage(*this, *page))
        return;
    poster::form::PrintRunGuard guard(*this);

    try {
        P.Title = QStringLiteral("Murvello Passbilder");
        P.BeginDoc();
        gdi::Canvas& canvas = P.Canvas();
        canvas.Pen.Color = gdi::RGB(255, 255, 255);
        canvas.Brush.Color = gdi::RGB(255, 255, 255);
        canvas.Pen.Mode = gdi::R2_COPYPEN;
        canvas.Rectangle(0, 0, page->width, page->height);
        PrintPassPage(P.Canvas().Handle(), 0, 0, page->width, page->height, true);
        Print3Pro->setValue(100);
        P.EndDoc();
    } catch (const printer::PrinterError& e) {
        poster::form::FailPrintRun(*this, Print3Pro, e);
        return;
    }
    Print3Pro->setValue(0);
    poster::form::ReportPrintedFile(*this);
}
