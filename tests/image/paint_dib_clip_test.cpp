// The clipping of the drawing routine: the four sides in order, halves rounded to even.
#include <gtest/gtest.h>

#include "image/paint_dib_clip.h"

static std::ostream& operator<<(std::ostream& os, const PaintRects& r)
{
    return os << "dest(" << r.DestX << "," << r.DestY << "," << r.DestW << "," << r.DestH
              << ") src(" << r.SrcX << "," << r.SrcY << "," << r.SrcW << "," << r.SrcH << ")";
}

namespace {

struct ClipCase {
    const char* name;
    PaintRects in;
    bool drawn;
    PaintRects out; // looked at when drawn
};

TEST(PaintDibClip, CutsTheSourceToThePictureAndTheDestinationInProportion)
{
    // A picture of 100 x 80 pixels throughout; SrcY counts from the bottom row.
    const ClipCase cases[] = {
        {"inside stays", {5, 6, 200, 160, 0, 0, 100, 80}, true, {5, 6, 200, 160, 0, 0, 100, 80}},
        {"past the right edge", {0, 0, 200, 160, 90, 0, 20, 80}, true, {0, 0, 100, 160, 90, 0, 10, 80}},
        {"past the left edge", {0, 0, 200, 160, -10, 0, 20, 80}, true, {100, 0, 100, 160, 0, 0, 10, 80}},
        {"above the top", {0, 0, 100, 40, 0, 60, 100, 40}, true, {0, 20, 100, 20, 0, 60, 100, 20}},
        {"below the bottom", {0, 0, 100, 40, 0, -20, 100, 40}, true, {0, 0, 100, 20, 0, 0, 100, 20}},
        {"half of 5 is 2", {0, 0, 5, 10, 50, 0, 100, 80}, true, {0, 0, 2, 10, 50, 0, 50, 80}},
        {"half of 7 is 4", {0, 0, 7, 10, 50, 0, 100, 80}, true, {0, 0, 4, 10, 50, 0, 50, 80}},
        {"left half of 5 is 2", {0, 0, 5, 10, -50, 0, 100, 80}, true, {3, 0, 2, 10, 0, 0, 50, 80}},
        {"top half of 7 is 4", {0, 0, 10, 7, 0, 40, 100, 80}, true, {0, 3, 10, 4, 0, 40, 100, 40}},
        // Each step works on what the one before left: right, then left on the narrowed source.
        {"both sides", {0, 0, 300, 80, -100, 0, 300, 80}, true, {100, 0, 100, 80, 0, 0, 100, 80}},
        {"all four sides", {0, 0, 40, 40, -10, -10, 120, 100}, true, {3, 4, 34, 32, 0, 0, 100, 80}},
        {"zero source width", {0, 0, 10, 10, 0, 0, 0, 10}, false, {}},
        {"negative destination", {0, 0, -1, 10, 0, 0, 10, 10}, false, {}},
        {"wholly right", {0, 0, 10, 10, 100, 0, 10, 10}, false, {}},
        {"wholly left", {0, 0, 10, 10, -10, 0, 10, 10}, false, {}},
        {"wholly above", {0, 0, 10, 10, 0, 80, 10, 10}, false, {}},
        {"wholly below", {0, 0, 10, 10, 0, -10, 10, 10}, false, {}},
        {"cut to nothing by rounding", {0, 0, 1, 10, 99, 0, 4, 10}, false, {}},
    };
    for (const ClipCase& c : cases) {
        PaintRects r = c.in;
        EXPECT_EQ(ClipPaintRects(r, 100, 80), c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_EQ(r, c.out) << c.name;
        }
    }
}

} // namespace
