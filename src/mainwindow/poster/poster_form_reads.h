#pragma once
// What the poster's form methods read from the main window, gathered for the plain functions:
// the picture's size, the printer's printable page, the glue-margin edits and the option flags.
#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "platform/printer/printer.h"
#include "platform/vcl/spin_edit.h"
#include "poster/image_area.h"
#include "poster/layout.h"
#include "poster/preview_geometry.h"
#include "poster/slicing.h"

namespace poster::form {

// The percentages as their edits show them now (whole numbers 0 to 10).
inline GlueMargins glueMargins(const TMainForm& f)
{
    return {int(f.KrandxlEd->Value()), int(f.KrandylEd->Value()), f.GlueMargin};
}

inline Size printablePage()
{
    printer::TPrinter& p = printer::Printer();
    return {p.PageWidth(), p.PageHeight()};
}

// The callers draw through the special slicing exactly when the edge sheets have no glue margin.
inline bool edgeSheetsWithoutGlue(const TMainForm& f)
{
    return f.NoGlueAtEdge && f.GlueMargin;
}

inline LayoutInputs layoutInputs(const TMainForm& f)
{
    const Size page = printablePage();
    LayoutInputs in;
    in.pictureWidth = DibWidth(f.Dib);
    in.pictureHeight = DibHeight(f.Dib);
    in.pageWidth = page.width;
    in.pageHeight = page.height;
    in.glue = glueMargins(f);
    in.noGlueAtEdge = f.NoGlueAtEdge;
    in.keepAspect = f.KeepAspect;
    in.fillSheets = f.FillSheets;
    return in;
}

inline SliceInputs sliceInputs(const TMainForm& f)
{
    SliceInputs in;
    in.pictureWidth = DibWidth(f.Dib);
    in.pictureHeight = DibHeight(f.Dib);
    in.sheetsAcross = f.SheetsAcross;
    in.sheetsDown = f.SheetsDown;
    in.posterWidthSheets = f.PosterWidthSheets;
    in.posterHeightSheets = f.PosterHeightSheets;
    in.centerPoster = f.CenterPoster;
    in.printGlueMargin = f.PrintGlueMargin;
    in.glue = glueMargins(f);
    return in;
}

} // namespace poster::form
