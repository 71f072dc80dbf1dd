#pragma once
// The cut and glue lines of a printed sheet as runs of pixels. Each line is 2 pixels wide and
// follows a 30-pixel period: the cut lines alternate black and white runs, the glue lines draw a
// 10-pixel dash at the start of each period and leave the rest of the page untouched. The runs
// come in drawing order; where two overlap (the 2 x 2 corner of the cut lines), the later wins.
#include <vector>

#include "poster/image_area.h"
#include "poster/sheet.h"

namespace poster {

struct GuideRun {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool white = false; // else black
    bool operator==(const GuideRun&) const = default;
};

struct GuideOptions {
    bool noLinesAtEdge = true;
    bool noGlueAtEdge = true;
};

// Along the top and left edges of the image area.
std::vector<GuideRun> cutLineRuns(Size area, SheetIndex sheet, const GuideOptions& options);

// Along the bottom and right edges of the image area.
std::vector<GuideRun> glueLineRuns(Size area, SheetIndex sheet, int sheetsAcross, int sheetsDown,
                                   const GuideOptions& options);

} // namespace poster
