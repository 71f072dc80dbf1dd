/*
 * Makes the print job's printer-independent choices: the sheet order, the skipped sheets, which
 * sheets get notes, and whether any printed slice is empty. emptySlices runs the same slicing
 * functions with the glue flag set, so its answer follows the slices that would be drawn.
 */
#include "poster/print_plan.h"

namespace poster {

std::vector<SheetIndex> sheetOrder(int sheetsAcross, int sheetsDown, bool rowWise)
{
    std::vector<SheetIndex> order;
    if (sheetsAcross <= 0 || sheetsDown <= 0)
        return order;
    order.reserve(std::size_t(sheetsAcross) * std::size_t(sheetsDown));
    if (rowWise) {
        for (int row = 0; row < sheetsDown; ++row)
            for (int col = 0; col < sheetsAcross; ++col)
                order.push_back({col, row});
    } else {
        // Column-wise order keeps the row as the inner loop, so (0,0), (0,1) come before (1,0).
        for (int col = 0; col < sheetsAcross; ++col)
            for (int row = 0; row < sheetsDown; ++row)
                order.push_back({col, row});
    }
    return order;
}

bool sheetSkipped(bool printAll, bool pageOff)
{
    return !printAll && pageOff;
}

bool sheetGetsNotes(bool glueMargin, SheetIndex sheet, int sheetsAcross, int sheetsDown)
{
    // Example: with 3 x 2 sheets, only (0,0) and (1,0) get notes; the last column and the bottom
    // row do not.
    return glueMargin && sheet.column != sheetsAcross - 1 && sheet.row != sheetsDown - 1;
}

EmptySlices emptySlices(const SliceInputs& in, bool edgeSheetsWithoutGlue,
                        const std::vector<SheetIndex>& printed)
{
    bool across = false;
    bool down = false;
    for (const SheetIndex& sheet : printed) {
        // The destination does not enter the slice's size.
        const SliceGeometry g =
            edgeSheetsWithoutGlue
                ? spezialPrintPageSlice(in, sheet.column, sheet.row, DeviceRect{}, true)
                : printPageSlice(in, sheet.column, sheet.row, DeviceRect{}, true);
        // Flags accumulate over all printed sheets, so a single empty slice marks its direction.
        across = across || g.sourceWidth <= 0;
        down = down || g.sourceHeight <= 0;
    }
    if (across && down)
        return EmptySlices::AcrossAndDown;
    if (across)
        return EmptySlices::Across;
    return down ? EmptySlices::Down : EmptySlices::None;
}

} // namespace poster
