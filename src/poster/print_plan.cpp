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
    return glueMargin && sheet.column != sheetsAcross - 1 && sheet.row != sheetsDown - 1;
}

} // namespace poster
