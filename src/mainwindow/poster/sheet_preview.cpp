// The sheet preview: white cells with their slices, switched-off sheets crossed out in red,
// and a click on a cell switching its sheet off or on again.
#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "mainwindow/view_size.h"
#include "platform/gdi/canvas.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster/preview_geometry.h"
#include "poster/sheet.h"

namespace {

// Built anew at each call from the box size, sheet counts, page, glue settings and zoom as they
// are now. Painting and mouse hits therefore work from the same numbers whenever nothing changed
// in between.
poster::PreviewGeometry previewOf(const TMainForm& f)
{
    const poster::Size page = poster::form::printablePage();
    poster::PreviewInputs in;
    in.boxWidth = f.VorschauBox->Width();
    in.boxHeight = f.VorschauBox->Height();
    in.sheetsAcross = f.SheetsAcross;
    in.sheetsDown = f.SheetsDown;
    in.pageWidth = page.width;
    in.pageHeight = page.height;
    in.glue = poster::form::glueMargins(f);
    in.showGlueMargin = f.ShowGlueMargin;
    in.noGlueAtEdge = f.NoGlueAtEdge;
    in.zoom = f.ZoomEd->Value();
    in.viewClientHeight = ViewClientHeight;
    return poster::previewGeometry(in);
}

} // namespace

void TMainForm::VorschauBoxPaint(QObject* Sender)
{
    (void)Sender;
    const poster::PreviewGeometry g = previewOf(*this);
    // A geometry that cannot be drawn leaves the box as it was.
    if (!g.drawable)
        return;
    // Chooses both the slice routine and the size of the cross: the whole cell, or only its part
    // without the glue margin.
    const bool edgeFull = poster::form::edgeSheetsWithoutGlue(*this);
    gdi::Canvas& canvas = VorschauBox->Canvas();
    for (int i = 0; i < g.sheetsAcross; ++i)
        for (int j = 0; j < g.sheetsDown; ++j) {
            const poster::PreviewCell c = poster::previewCell(g, i, j);
            // A cell too small to have an inside is not drawn at all (tiny zoom, many sheets).
            if (c.width <= 0 || c.height <= 0)
                continue;
            // White pen and brush blank the whole cell, so an earlier slice or cross does not show
            // through.
            canvas.Brush.Color = gdi::RGB(255, 255, 255);
            canvas.Pen.Color = gdi::RGB(255, 255, 255);
            canvas.Pen.Mode = gdi::R2_COPYPEN;
            canvas.Rectangle(c.x0, c.y0, c.x0 + c.width, c.y0 + c.height);

            // A nonzero entry means the sheet is switched off: it gets a red cross and no slice.
            if (PageOff[poster::pageOffIndex(i, j)] != 0) {
                if (edgeFull)
                    XitOut(c.x0, c.y0, c.x0 + c.width, c.y0 + c.height);
                else
                    XitOut(c.x0, c.y0, c.x0 + g.partWidth, c.y0 + g.partHeight);
            } else if (edgeFull) {
                SpezialPrintPage(VorschauBox->Handle(), i, j, c.x0, c.y0, c.x0 + g.partWidth,
                                 c.y0 + g.partHeight, ShowGlueMargin, false);
            } else {
                PrintPage(VorschauBox->Handle(), i, j, c.x0, c.y0, c.x0 + g.partWidth,
                          c.y0 + g.partHeight, ShowGlueMargin, false);
            }

            // Dotted lines lie one pixel past the part's right and bottom edges. The last column
            // or the last row gets no line when NoGlueAtEdge is set.
            if (GlueMargin && ShowGlueMargin) {
                canvas.Brush.Color = gdi::RGB(255, 255, 255);
                canvas.Pen.Color = gdi::RGB(0, 0, 0);
                canvas.Pen.Mode = gdi::R2_COPYPEN;
                canvas.Pen.Style = gdi::PS_DOT;
                const int edgeX = c.x0 + g.partWidth + 1;
                const int edgeY = c.y0 + g.partHeight + 1;
                if (!(NoGlueAtEdge && i == g.sheetsAcross - 1)) {
                    canvas.MoveTo(edgeX, c.y0);
                    canvas.LineTo(edgeX, edgeY);
                }
                if (!(NoGlueAtEdge && j == g.sheetsDown - 1)) {
                    canvas.MoveTo(c.x0, edgeY);
                    canvas.LineTo(edgeX, edgeY);
                }
                // The pen goes back to solid, because XitOut and the next cells set no style of
                // their own.
                canvas.Pen.Mode = gdi::R2_COPYPEN;
                canvas.Pen.Style = gdi::PS_SOLID;
            }
        }
}

// Draws both diagonals in red from corner to corner. It keeps whatever pen style the caller left.
void TMainForm::XitOut(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    gdi::Canvas& canvas = VorschauBox->Canvas();
    canvas.Pen.Color = gdi::RGB(255, 0, 0);
    canvas.Pen.Mode = gdi::R2_COPYPEN;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.MoveTo(x2, y1);
    canvas.LineTo(x1, y2);
}

void TMainForm::VorschauBoxMouseDown(QObject* Sender, Qt::MouseButton Button,
                                     Qt::KeyboardModifiers Shift, int X, int Y)
{
    // Every button and shift state toggles alike.
    (void)Sender;
    (void)Button;
    (void)Shift;
    // One point may hit several sheets, and each of them is toggled.
    for (const poster::SheetIndex& hit : poster::previewHits(previewOf(*this), X, Y))
        klickpage(hit.column, hit.row);
}

void TMainForm::klickpage(std::int32_t column, std::int32_t row)
{
    // Indexes outside the kPageOffSide square are ignored, so PageOff is never read or written out
    // of range.
    if (column < 0 || row < 0 || column >= poster::kPageOffSide || row >= poster::kPageOffSide)
        return;
    // XOR with 1 turns 0 into 1 and 1 into 0. Two clicks give back the first state.
    PageOff[poster::pageOffIndex(column, row)] ^= 1;
    // Drawn at once over every cell, not as a deferred repaint.
    VorschauBoxPaint(VorschauBox);
    VorschauBox->Flush();
}

void TMainForm::ZoomEdChange(QObject* Sender)
{
    (void)Sender;
    // The size comes from the shared client size that FitTabView stored, so the zoom and the tab
    // resize agree.
    VorschauBox->resize(ZoomedViewSize(ZoomEd->Value(), ViewClientWidth, ViewClientHeight));
    VorschauBox->Repaint();
}
