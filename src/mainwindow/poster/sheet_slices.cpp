// One sheet's slice of the picture drawn into a rectangle of a device: the printer page's image
// area or a cell of the sheet preview.
#include "image/paint_dib.h"
#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "poster/slicing.h"

namespace {

void drawSlice(gdi::HDC dc, const TDib& dib, const poster::SliceGeometry& g, bool printing)
{
    // The drawing routine clips a slice that reaches past the picture and leaves the rest of
    // the destination as it was.
    PaintDib(dc, g.dest.left, g.dest.top, g.dest.width(), g.dest.height(), dib, g.sourceX,
             g.sourceBottom, g.sourceWidth, g.sourceHeight, !printing, gdi::SRCCOPY);
}

} // namespace

void TMainForm::PrintPage(gdi::HDC dc, std::int32_t column, std::int32_t row, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom, bool GlueFlag,
                          bool Printing)
{
    const poster::SliceGeometry g = poster::printPageSlice(
        poster::form::sliceInputs(*this), column, row, {left, top, right, bottom}, GlueFlag);
    drawSlice(dc, Dib, g, Printing);
}

void TMainForm::SpezialPrintPage(gdi::HDC dc, std::int32_t column, std::int32_t row,
                                 std::int32_t left, std::int32_t top, std::int32_t right,
                                 std::int32_t bottom, bool GlueFlag, bool Printing)
{
    const poster::SliceGeometry g = poster::spezialPrintPageSlice(
        poster::form::sliceInputs(*this), column, row, {left, top, right, bottom}, GlueFlag);
    drawSlice(dc, Dib, g, Printing);
}
