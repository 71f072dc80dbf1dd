// The poster print job: one printer page per printed sheet, row by row or column by column,
// each with its slice, the guide lines the options ask for and, on inner sheets, the notes in
// the glue margins. The printer lets the event loop run while it works, so the main window's
// panels are disabled for the run and a second request is ignored while one runs.
#include <QProgressBar>

#include "mainwindow/main_form.h"
#include "platform/gdi/canvas.h"
#include "platform/printer/printer.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/picture_button.h"
#include "poster/form/poster_form_reads.h"
#include "poster/guide_lines.h"
#include "poster/margin_notes.h"
#include "poster/print_plan.h"
#include "poster/sheet.h"

namespace {

bool posterRunning = false;

// Keeps the user from changing what the run reads, and gives the panels back at the end.
class RunGuard {
public:
    explicit RunGuard(TMainForm& f) : panels_{f.Panel6, f.Panel7}
    {
        posterRunning = true;
        for (int i = 0; i < 2; ++i) {
            wasEnabled_[i] = panels_[i] && panels_[i]->isEnabled();
            if (panels_[i])
                panels_[i]->setEnabled(false);
        }
    }
    ~RunGuard()
    {
        for (int i = 0; i < 2; ++i)
            if (panels_[i])
                panels_[i]->setEnabled(wasEnabled_[i]);
        posterRunning = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    QWidget* panels_[2];
    bool wasEnabled_[2] = {};
};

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

} // namespace

void TMainForm::PrintBtnClick(QObject* Sender)
{
    (void)Sender;
    ResetPictureButton(GoBtn1, GoBtn1Down, GoBtn1Pressed);
    printer::TPrinter& P = printer::Printer();
    // A request that arrives while a job runs (the printer runs the event loop) is ignored.
    if (posterRunning || P.Printing())
        return;
    RunGuard guard(*this);

    int counter = 0;
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(SheetsAcross * SheetsDown);
    bool jobOpen = false;
    try {
        const poster::Size page = poster::form::printablePage();
        const poster::Size area = poster::imageArea(page.width, page.height,
                                                    poster::form::glueMargins(*this));
        P.Title = QStringLiteral("Murvello Poster");
        const bool printAll = RadioButton3->Checked();
        poster::GuideOptions guides;
        guides.noLinesAtEdge = NoLinesAtEdge;
        guides.noGlueAtEdge = NoGlueAtEdge;

        auto PrintSheet = [&](poster::SheetIndex sheet) {
            if (!poster::sheetSkipped(printAll,
                                      PageOff[poster::pageOffIndex(sheet.column, sheet.row)] != 0)) {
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
                    drawNotes(P.Canvas(), page, area);
            }
            ++counter;
            ProgressBar1->setValue(counter);
        };

        for (const poster::SheetIndex& sheet :
             poster::sheetOrder(SheetsAcross, SheetsDown, RadioButton1->Checked()))
            PrintSheet(sheet);
        if (jobOpen)
            P.EndDoc();
    } catch (const printer::PrinterError& e) {
        // The pages of a failed run are discarded: no half poster comes out of the printer.
        if (P.Printing())
            P.Abort();
        ProgressBar1->setValue(0);
        vcl::MessageBox(this, e.message(), QString(), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
        return;
    }
    ProgressBar1->setValue(0);
}
