// The tiling of the passport sheet onto a device: the preview's scaled page or the printer page.
#include <QProgressBar>

#include "image/dib_access.h"
#include "image/paint_dib.h"
#include "mainwindow/main_form.h"
#include "poster/passport_tiling.h"

void TMainForm::PrintPassPage(gdi::HDC dc, std::int32_t left, std::int32_t top,
                              std::int32_t right, std::int32_t bottom, bool Printing)
{
    if (Printing)
        Print3Pro->setValue(0);
    else
        PassCopies = 0;
    // Read once: a preview paint that the printer's event loop lets through meanwhile rewrites
    // the fractions and the count, and must not change a print under way.
    const poster::PassFractions fractions{PassWidth, PassHeight, PassSpacing, PassBorder};
    const int previewCount = PassCopies;
    // The print draws the picture itself, the preview its reduced copy when it has one.
    const TDib& photo = !Printing && PassPreviewDib.MemHandle != 0 ? PassPreviewDib : Dib;
    const int photoWidth = DibWidth(photo);
    const int photoHeight = DibHeight(photo);

    int placed = 0;
    for (const poster::PassPhoto& p : poster::passportPhotos(fractions, left, top, right, bottom)) {
        if (p.drawable())
            PaintDib(dc, p.left, p.top, p.right - p.left, p.bottom - p.top, photo, 0, 0,
                     photoWidth, photoHeight, !Printing, gdi::SRCCOPY);
        ++placed;
        if (!Printing) {
            ++PassCopies;
        } else if (const int position = poster::passportProgress(placed, previewCount);
                   position >= 0) {
            Print3Pro->setValue(position);
        }
    }
}
