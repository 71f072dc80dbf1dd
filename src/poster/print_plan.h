#pragma once
// The print job's decisions that need no printer: whether the job may start at all, which sheets
// in which order, which are left out, and which get the glue-margin notes.
#include <vector>

#include "poster/sheet.h"
#include "poster/slicing.h"

namespace poster {

// Row by row from the top (rowWise) or column by column from the left.
std::vector<SheetIndex> sheetOrder(int sheetsAcross, int sheetsDown, bool rowWise);

// A switched-off sheet gets no page unless every sheet is to be printed.
bool sheetSkipped(bool printAll, bool pageOff);

// Only sheets outside the last column and the last row carry notes, and then both of them.
bool sheetGetsNotes(bool glueMargin, SheetIndex sheet, int sheetsAcross, int sheetsDown);

// Which way the printed sheets' slices of the picture have no pixels. A slice is the span's
// width (height) divided by the sheets across (down) in whole pixels, so it has none where the
// picture has fewer pixels in that direction than the poster has sheets: such sheets would show
// nothing of the picture, only the guide lines and notes.
enum class EmptySlices { None, Across, Down, AcrossAndDown };

// The slices as the print job draws them (over the glue margins where asked, through the special
// slicing when the edge sheets have no glue margin) of the sheets in `printed`; None when no
// sheet is printed.
EmptySlices emptySlices(const SliceInputs& in, bool edgeSheetsWithoutGlue,
                        const std::vector<SheetIndex>& printed);

} // namespace poster
