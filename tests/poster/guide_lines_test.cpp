/*
 * Checks the poster guide lines against plain reference loops: runs from cutLineRuns and
 * glueLineRuns are painted onto a character page and compared with pages drawn one position at a
 * time. NaiveCounter holds the single 30-position counter that a cut or glue loop carries from its
 * first line into its second, so the second line's pattern depends on the first line's length. The
 * edge-case tables give, for each sheet and option, which lines the reference should draw.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "poster/guide_lines.h"

namespace {

using poster::GuideOptions;
using poster::GuideRun;
using poster::SheetIndex;
using poster::Size;

// What the page looks like after the runs: 'B' black, 'W' white, '.' untouched.
struct Page {
    int width;
    int height;
    std::string pixels;
    // Pixels are stored row by row, index y * width + x, and start as '.' so that untouched
    // positions show.
    Page(int w, int h) : width(w), height(h), pixels(std::size_t(w * h), '.') {}
    void set(int x, int y, char c)
    {
        // Out-of-area writes are dropped, so neither runs nor reference loops need to clip
        // themselves.
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y * width + x)] = c;
    }
    // No bounds check here: callers keep x and y inside the page.
    char at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// Runs are painted in order, so a later run overwrites an earlier one where they overlap, as at a
// corner.
Page render(Size area, const std::vector<GuideRun>& runs)
{
    Page p(area.width, area.height);
    for (const GuideRun& r : runs)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                p.set(x, y, r.white ? 'W' : 'B');
    return p;
}

// A deliberately naive reference: the counter loop, one position at a time.
struct NaiveCounter {
    // c counts positions since the last colour change, and colour is the colour of the position
    // just stepped to.
    int c = 0;
    char colour = 'B';
    void step()
    {
        // Starting from 0 and black, steps 1 to 29 stay black, and the 30th resets c to 0 and
        // turns white. That makes a first run of 29 and runs of 30 after it.
        if (++c == 30) {
            c = 0;
            colour = colour == 'B' ? 'W' : 'B';
        }
    }
};

// The top line is drawn first and the left line goes on with the same counter, painting over the
// top line's 2 by 2 corner.
Page naiveCutLines(Size a, bool top, bool left)
{
    Page p(a.width, a.height);
    NaiveCounter n;
    char& colour = n.colour;
    auto step = [&] { n.step(); };
    if (top)
        for (int x = 0; x < a.width; ++x) {
            step();
            p.set(x, 0, colour);
            p.set(x, 1, colour);
        }
    if (left)
        for (int y = 0; y < a.height; ++y) {
            step();
            p.set(0, y, colour);
            p.set(1, y, colour);
        }
    return p;
}

Page naiveGlueLines(Size a, bool bottom, bool right)
{
    Page p(a.width, a.height);
    NaiveCounter n;
    int& c = n.c;
    char& colour = n.colour;
    auto step = [&] { n.step(); };
    if (bottom)
        for (int x = 0; x < a.width; ++x) {
            step();
            // A dash is drawn only while c is under 10 after the step. The first period gives c 1
            // to 9, so 9 pixels at x 0 to 8. Each later period gives c 0 to 9, so 10 pixels, such
            // as x 29 to 38.
            if (c < 10) {
                p.set(x, a.height - 1, colour);
                p.set(x, a.height - 2, colour);
            }
        }
    if (right)
        for (int y = 0; y < a.height; ++y) {
            step();
            if (c < 10) {
                p.set(a.width - 1, y, colour);
                p.set(a.width - 2, y, colour);
            }
        }
    return p;
}

// Both ends are included, so from 0 to 28 gives 29 characters.
std::string along(const Page& p, int y, int from, int to)
{
    std::string s;
    for (int x = from; x <= to; ++x)
        s += p.at(x, y);
    return s;
}

TEST(CutLines, ThirtyPixelRunsStartingWith29Black)
{
    const Size area{200, 150};
    const Page p = render(area, poster::cutLineRuns(area, {1, 1}, {}));
    EXPECT_EQ(along(p, 0, 0, 28), std::string(29, 'B'));
    EXPECT_EQ(along(p, 1, 29, 58), std::string(30, 'W'));
    EXPECT_EQ(along(p, 0, 59, 88), std::string(30, 'B'));
    EXPECT_EQ(p.at(5, 2), '.'); // two pixels wide
    EXPECT_EQ(p.pixels, naiveCutLines(area, true, true).pixels);
}

TEST(CutLines, LeftLineContinuesThePatternAndOwnsTheCorner)
{
    const Size area{100, 120};
    const Page p = render(area, poster::cutLineRuns(area, {1, 1}, {}));
    // The top line ends after 100 positions with counter 10 in a white run; the left line goes
    // on from there: positions 0 to 18 white, then black from 19.
    EXPECT_EQ(p.at(0, 0), 'W');
    EXPECT_EQ(p.at(1, 1), 'W');
    EXPECT_EQ(p.at(0, 18), 'W');
    EXPECT_EQ(p.at(1, 19), 'B');
    EXPECT_EQ(p.pixels, naiveCutLines(area, true, true).pixels);

    // Without the top line the left line starts from black and 0.
    const Page leftOnly = render(area, poster::cutLineRuns(area, {1, 0}, {}));
    EXPECT_EQ(leftOnly.at(0, 28), 'B');
    EXPECT_EQ(leftOnly.at(0, 29), 'W');
    EXPECT_EQ(leftOnly.at(10, 0), '.');
    EXPECT_EQ(leftOnly.pixels, naiveCutLines(area, false, true).pixels);
}

TEST(CutLines, PosterEdgeIsSparedOnlyWithNoLinesAtEdge)
{
    const Size area{90, 90};
    // Both lines are drawn unless noLinesAtEdge is set, and then only the line on a side where the
    // sheet index is 0 is dropped.
    const struct {
        SheetIndex sheet;
        bool noLinesAtEdge;
        bool top, left;
    } cases[] = {
        {{0, 0}, true, false, false}, {{1, 0}, true, false, true}, {{0, 1}, true, true, false},
        {{1, 1}, true, true, true},   {{0, 0}, false, true, true},
    };
    for (const auto& c : cases) {
        GuideOptions o;
        o.noLinesAtEdge = c.noLinesAtEdge;
        EXPECT_EQ(render(area, poster::cutLineRuns(area, c.sheet, o)).pixels,
                  naiveCutLines(area, c.top, c.left).pixels)
            << c.sheet.column << "," << c.sheet.row;
    }
}

TEST(GlueLines, TenPixelDashesOncePerPeriod)
{
    const Size area{200, 150};
    const Page p = render(area, poster::glueLineRuns(area, {0, 0}, 2, 2, {}));
    const int y = area.height - 1;
    EXPECT_EQ(along(p, y, 0, 8), std::string(9, 'B'));
    EXPECT_EQ(along(p, y, 9, 28), std::string(20, '.'));
    EXPECT_EQ(along(p, y - 1, 29, 38), std::string(10, 'W'));
    EXPECT_EQ(along(p, y, 39, 58), std::string(20, '.'));
    EXPECT_EQ(along(p, y, 59, 68), std::string(10, 'B'));
    EXPECT_EQ(p.at(10, y - 2), '.');
    EXPECT_EQ(p.pixels, naiveGlueLines(area, true, true).pixels);
}

TEST(GlueLines, LastRowAndColumnSparedByEitherEdgeOption)
{
    const Size area{70, 95};
    // With a 2 by 2 grid, index 1 is the last sheet on that side. There either option drops the
    // bottom or right line, and with neither option set all lines stay.
    const struct {
        SheetIndex sheet;
        bool noLines, noGlue;
        bool bottom, right;
    } cases[] = {
        {{1, 1}, true, false, false, false}, {{1, 1}, false, true, false, false},
        {{1, 1}, false, false, true, true},  {{0, 1}, false, true, false, true},
        {{1, 0}, true, true, true, false},   {{0, 0}, true, true, true, true},
    };
    for (const auto& c : cases) {
        GuideOptions o;
        o.noLinesAtEdge = c.noLines;
        o.noGlueAtEdge = c.noGlue;
        EXPECT_EQ(render(area, poster::glueLineRuns(area, c.sheet, 2, 2, o)).pixels,
                  naiveGlueLines(area, c.bottom, c.right).pixels)
            << c.sheet.column << "," << c.sheet.row;
    }
}

TEST(GuideLines, RunsAreFewAndCoverTheirLines)
{
    const Size area{4800, 6800};
    const auto cut = poster::cutLineRuns(area, {1, 1}, {});
    // One run per 30-pixel period, give or take the ends.
    EXPECT_LE(cut.size(), std::size_t((4800 + 6800) / 30 + 3));
    int covered = 0;
    for (const GuideRun& r : cut)
        covered += r.width * r.height;
    // The sum counts the corner twice, once for each line, just as the reference paints it twice.
    EXPECT_EQ(covered, 2 * (4800 + 6800));
}

} // namespace
