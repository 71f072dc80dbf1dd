#pragma once
// The print job's decisions that need no printer: which sheets in which order, which are left
// out, and which get the glue-margin notes.
#include <vector>

#include "poster/sheet.h"

namespace poster {

// Row by row from the top (rowWise) or column by column from the left.
std::vector<SheetIndex> sheetOrder(int sheetsAcross, int sheetsDown, bool rowWise);

// A switched-off sheet gets no page unless every sheet is to be printed.
bool sheetSkipped(bool printAll, bool pageOff);

// Only sheets outside the last column and the last row carry notes, and then both of them.
bool sheetGetsNotes(bool glueMargin, SheetIndex sheet, int sheetsAcross, int sheetsDown);

} // namespace poster
