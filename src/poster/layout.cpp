#include "poster/layout.h"

#include "platform/rtl/rounding.h"

namespace poster {

int sheetCeiling(double v)
{
    std::int64_t n = rtl::Round(v);
    if (n < v)
        ++n;
    return int(n);
}

namespace {

// The same steps serve both dimensions: "own" is the edited one, "other" the coupled one.
struct Axis {
    double* ownSize;
    int* ownCount;
    double* otherSize;
    int* otherCount;
    int ownGlue;
    int otherGlue;
    long double ownPixels;   // W or H
    long double otherPixels; // H or W
    long double ownArea;     // uW or uH
    long double otherArea;   // uH or uW
};

Axis axisOf(LayoutDimension dimension, const LayoutInputs& in, LayoutFields& f, Size area)
{
    if (dimension == LayoutDimension::Width)
        return {&f.posterWidthSheets, &f.sheetsAcross, &f.posterHeightSheets, &f.sheetsDown,
                in.glue.gx, in.glue.gy, (long double)in.pictureWidth,
                (long double)in.pictureHeight, (long double)area.width, (long double)area.height};
    return {&f.posterHeightSheets, &f.sheetsDown, &f.posterWidthSheets, &f.sheetsAcross,
            in.glue.gy, in.glue.gx, (long double)in.pictureHeight, (long double)in.pictureWidth,
            (long double)area.height, (long double)area.width};
}

} // namespace

LayoutFields runLayout(LayoutDimension dimension, const LayoutInputs& in, LayoutFields fields,
                       double editValue, const LayoutEdits& edits)
{
    const Size area = imageArea(in.pageWidth, in.pageHeight, in.glue);
    *axisOf(dimension, in, fields, area).ownSize = editValue;

    if (in.fillSheets) {
        std::int64_t r = rtl::Round(editValue);
        const double whole = r < 1 ? 1.0 : double(r);
        fields = edits.writeWholeSheets(fields, whole);
    }

    // Re-bound after the nested run may have replaced the fields.
    const Axis a = axisOf(dimension, in, fields, area);
    // The coupled term uses the other dimension's count of the previous run.
    const int previousOtherCount = *a.otherCount;
    *a.ownCount = sheetCeiling(*a.ownSize);

    // gx / gy enter without the factor k: the term counts on NoGlueAtEdge alone.
    double effective = *a.ownSize;
    if (in.noGlueAtEdge)
        effective = double(*a.ownSize + (long double)a.ownGlue / *a.ownCount / 100);

    if (in.keepAspect) {
        double coupled = double(a.otherPixels * effective / a.ownPixels * a.ownArea / a.otherArea);
        if (in.noGlueAtEdge)
            coupled = double(coupled - (long double)a.otherGlue / previousOtherCount / 100);
        *a.otherSize = edits.writeCoupled(coupled);
        *a.otherCount = sheetCeiling(*a.otherSize);
    }
    return fields;
}

} // namespace poster
