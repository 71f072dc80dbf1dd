#include "poster/guide_lines.h"

namespace poster {

namespace {

// The run counter and colour shared by the two lines of one kind on a sheet.
struct Pattern {
    int counter = 0;
    bool white = false;
    void step()
    {
        if (++counter == 30) {
            counter = 0;
            white = !white;
        }
    }
};

// Walks one line position by position; `lit` says whether a position is set. Positions set in a
// row with the same colour make one run, `across` lines grow in x, the others in y.
void walkLine(std::vector<GuideRun>& runs, Pattern& p, int length, bool across, int fixed,
              bool dashesOnly)
{
    bool open = false;
    for (int pos = 0; pos < length; ++pos) {
        p.step();
        const bool lit = !dashesOnly || p.counter < 10;
        if (!lit) {
            open = false;
            continue;
        }
        if (open && runs.back().white == p.white) {
            (across ? runs.back().width : runs.back().height) += 1;
            continue;
        }
        GuideRun r;
        r.x = across ? pos : fixed;
        r.y = across ? fixed : pos;
        r.width = across ? 1 : 2;
        r.height = across ? 2 : 1;
        r.white = p.white;
        runs.push_back(r);
        open = true;
    }
}

} // namespace

std::vector<GuideRun> cutLineRuns(Size area, SheetIndex sheet, const GuideOptions& options)
{
    std::vector<GuideRun> runs;
    Pattern p;
    if (!(options.noLinesAtEdge && sheet.row == 0))
        walkLine(runs, p, area.width, true, 0, false);
    if (!(options.noLinesAtEdge && sheet.column == 0))
        walkLine(runs, p, area.height, false, 0, false);
    return runs;
}

std::vector<GuideRun> glueLineRuns(Size area, SheetIndex sheet, int sheetsAcross, int sheetsDown,
                                   const GuideOptions& options)
{
    std::vector<GuideRun> runs;
    Pattern p;
    const bool spareEdge = options.noLinesAtEdge || options.noGlueAtEdge;
    if (!(spareEdge && sheet.row == sheetsDown - 1))
        walkLine(runs, p, area.width, true, area.height - 2, true);
    if (!(spareEdge && sheet.column == sheetsAcross - 1))
        walkLine(runs, p, area.height, false, area.width - 2, true);
    return runs;
}

} // namespace poster
