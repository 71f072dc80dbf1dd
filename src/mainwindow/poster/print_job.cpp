// The poster print job: one printer page per printed sheet, row by row or column by column,
// each with its slice, the guide lines the options ask for and, on inner sheets, the notes in
// the glue margins. A poster whose printed sheets would show nothing of the picture, or a printer
// without a printable area, is refused with a message before the job opens. The printer lets the
// event loop run while it works; the run guard keeps the window from changing what the run reads
// and ignores a second request.
#include <QProgressBar>
#include <algorithm>
#include <iterator>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "mainwindow/poster/print_run.h"
#include "platform/gdi/canvas.h"
#include "platform/printer/printer.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/picture_button.h"
#include "poster/guide_lines.h"
#include "poster/margin_notes.h"
#include "poster/print_plan.h"
#include "poster/sheet.h"

namespace {

// Pixel by pixel, as the lines are defined; the printer turns runs of set pixels into rectangles.
void setRuns(gdi::Canvas& canvas, const std::vector<poster::GuideRun>& runs)
{
    for (const poster::GuideRun& r : runs) {
        const gdi::COLORREF colour = r.white ? gdi::RGB(255, 255, 255) : gdi::RGB(0, 0, 0);
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                canvas.SetPixel(x, y, colour);
    }
}

void drawNotes(gdi::Canvas& canvas, poster::Size page, poster::Size area)
{
    const QString text = poster::marginNoteText();
    const int fontHeight = poster::noteFontHeight(page.height, area.height);

    canvas.Font.Height = fontHeight;
    const poster::NotePoint bottom = poster::bottomNotePosition(
        page.width, page.height, area.height, canvas.TextWidth(text), canvas.TextHeight(text));
    canvas.TextOut(bottom.x, bottom.y, text);

    canvas.Font.Height = fontHeight;
    std::vector<int> heights;
    heights.reserve(std::size_t(text.size()));
    for (QChar ch : text)
        heights.push_back(canvas.TextHeight(QString(ch)));
    const poster::RightNoteColumn right = poster::rightNoteColumn(
        page.width, page.height, area.width, canvas.TextWidth(QStringLiteral(" ")),
        canvas.TextHeight(text), heights);
    for (qsizetype k = 0; k < text.size(); ++k)
        canvas.TextOut(right.x, right.ys[std::size_t(k)], QString(text[k]));
}

// Why the poster is not printed when its sheets would show nothing of the picture, and what helps.
QString emptySlicesText(poster::EmptySlices empty, int width, int height, int across, int down)
{
    QString direction = QStringLiteral("in der Breite und in der Höhe");
    QString counts = QStringLiteral("%1 x %2 Pixel auf %3 x %4 Blätter")
                         .arg(width).arg(height).arg(across).arg(down);
    if (empty == poster::EmptySlices::Across) {
        direction = QStringLiteral("in der Breite");
        counts = QStringLiteral("%1 Pixel auf %2 Blätter").arg(width).arg(across);
    } else if (empty == poster::EmptySlices::Down) {
        direction = QStringLiteral("in der Höhe");
        counts = QStringLiteral("%1 Pixel auf %2 Blätter").arg(height).arg(down);
    }
    return QStringLiteral("Das Bild hat %1 weniger Pixel als das Poster Blätter (%2): Auf den "
                          "Blättern wäre nichts vom Bild zu sehen! Wählen Sie weniger Blätter oder "
                          "ein größeres Bild.")
        .arg(direction, counts);
}

// Pages of guide lines and notes alone are no poster: such a run is refused before its job opens.
bool slicesShowThePicture(TMainForm& f, const std::vector<poster::SheetIndex>& printedSheets)
{
    const poster::EmptySlices empty = poster::emptySlices(
        poster::form::sliceInputs(f), poster::form::edgeSheetsWithoutGlue(f), printedSheets);
    if (empty == poster::EmptySlices::None)
        return true;
    poster::form::refusePrintRun(
        f, emptySlicesText(empty, DibWidth(f.Dib), DibHeight(f.Dib), f.SheetsAcross, f.SheetsDown));
    return false;
}

} // namespace

void TMainForm::PrintBtnClick(QObject* Sender)
{
    (void)Sender;
    ResetPictureButton(GoBtn1, GoBtn1Down, GoBtn1Pressed);
    printer::TPrinter& P = printer::Printer();
    // A request that arrives while a job runs (the printer runs the event loop) is ignored.
    if (poster::form::PrintRunning() || P.Printing())
        return;
    const std::optional<poster::Size> page = poster::form::printablePageForRun(*this);
    if (!page)
        return;

    const bool printAll = RadioButton3->Checked();
    const auto printed = [&](poster::SheetIndex sheet) {
        return !poster::sheetSkipped(printAll,
                                     PageOff[poster::pageOffIndex(sheet.column, sheet.row)] != 0);
    };
    const std::vector<poster::SheetIndex> order =
        poster::sheetOrder(SheetsAcross, SheetsDown, RadioButton1->Checked());
    std::vector<poster::SheetIndex> printedSheets;
    std::copy_if(order.begin(), order.end(), std::back_inserter(printedSheets), printed);
    if (!slicesShowThePicture(*this, printedSheets))
        return;
    poster::form::PrintRunGuard guard(*this);

    int counter = 0;
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(SheetsAcross * SheetsDown);
    bool jobOpen = false;
    try {
        const poster::Size area = poster::imageArea(page->width, page->height, poster::form::glueMargins(*this));
        P.Title = QStringLiteral("Murvello Poster");
        poster::GuideOptions guides;
        guides.noLinesAtEdge = NoLinesAtEdge;
        guides.noGlueAtEdge = NoGlueAtEdge;

        auto PrintSheet = [&](poster::SheetIndex sheet) {
            if (printed(sheet)) {
                if (!jobOpen) {
                    P.BeginDoc();
                    jobOpen = true;
                } else {
                    P.NewPage();
                }
                if (poster::form::edgeSheetsWithoutGlue(*this))
                    SpezialPrintPage(P.Canvas().Handle(), sheet.column, sheet.row, 0, 0,
                                     area.width, area.height, true, true);
                else
                    PrintPage(P.Canvas().Handle(), sheet.column, sheet.row, 0, 0, area.width,
                              area.height, true, true);
                if (CutLines)
                    setRuns(P.Canvas(), poster::cutLineRuns(area, sheet, guides));
                if (GlueLines)
                    setRuns(P.Canvas(), poster::glueLineRuns(area, sheet, SheetsAcross,
                                                             SheetsDown, guides));
                if (poster::sheetGetsNotes(GlueMargin, sheet, SheetsAcross, SheetsDown))
                    drawNotes(P.Canvas(), *page, area);
            }
            ++counter;
            ProgressBar1->setValue(counter);
        };

        for (const poster::SheetIndex& sheet : order)
            PrintSheet(sheet);
        if (jobOpen)
            P.EndDoc();
    } catch (const printer::PrinterError& e) {
        poster::form::FailPrintRun(*this, ProgressBar1, e);
        return;
    }
    ProgressBar1->setValue(0);
    if (jobOpen)
        poster::form::ReportPrintedFile(*this);
}
