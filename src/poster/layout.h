#pragma once
// The poster's size in sheets: one layout run, laid out from the width or from the height. The
// form hands in what it reads (picture, page, glue margins, options, the edited value and the
// layout fields as they stand) and two callbacks for the edits it writes, since writing an edit
// can run the whole layout again, nested, through the edit's change event.
#include <functional>

#include "poster/image_area.h"

namespace poster {

// The smallest whole number not below v: Round(v), raised by one when that is below v.
int sheetCeiling(double v);

struct LayoutFields {
    double posterWidthSheets = 1.0;
    double posterHeightSheets = 1.0;
    int sheetsAcross = 1;
    int sheetsDown = 1;
    bool operator==(const LayoutFields&) const = default;
};

struct LayoutInputs {
    int pictureWidth = 0;  // W
    int pictureHeight = 0; // H
    int pageWidth = 0;     // PW, printable
    int pageHeight = 0;    // PH, printable
    GlueMargins glue;
    bool noGlueAtEdge = false;
    bool keepAspect = false;
    bool fillSheets = false;
};

enum class LayoutDimension { Width, Height };

struct LayoutEdits {
    // Store `fields` as the layout's current state, write the whole number into the edited
    // dimension's own edit, and return the fields as they are afterwards (a nested run may have
    // changed them).
    std::function<LayoutFields(const LayoutFields& fields, double whole)> writeWholeSheets;
    // Write the coupled size into the other dimension's edit (guarded, so no layout runs) and
    // return the value the edit shows afterwards.
    std::function<double(double size)> writeCoupled;
};

// One run of the layout from `dimension`, whose edit shows `editValue`. Returns the new fields.
LayoutFields runLayout(LayoutDimension dimension, const LayoutInputs& in, LayoutFields fields,
                       double editValue, const LayoutEdits& edits);

} // namespace poster
