/*
 * Scales each printable page side by the percent its glue margin leaves, rounded to whole pixels.
 */
#include "poster/image_area.h"

#include "platform/rtl/rounding.h"

namespace poster {

Size imageArea(int pageWidth, int pageHeight, const GlueMargins& glue)
{
    // With gx 5 and the margin on, a 4000-pixel page gives 95 x 4000 / 100 = 3800.
    const long double w = static_cast<long double>(100 - glue.gx * glue.k()) * pageWidth / 100;
    const long double h = static_cast<long double>(100 - glue.gy * glue.k()) * pageHeight / 100;
    return {int(rtl::Round(w)), int(rtl::Round(h))};
}

} // namespace poster
