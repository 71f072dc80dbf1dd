// The crop frame's arithmetic: fit scale, frame from rectangle, edges near the pointer with their
// sizing pointers, and the steps of a drag.
#include <gtest/gtest.h>

#include <ostream>

#include "retouch/crop_frame.h"
#include "support/case_names.h"

namespace retouch {

void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

void PrintTo(const Grabs& g, std::ostream* os)
{
    *os << "left " << g.left << " right " << g.right << " top " << g.top << " bottom " << g.bottom;
}

} // namespace retouch

namespace {

using retouch::Grabs;
using retouch::Rect;

// A 320 x 200 picture fitted into the designed 341 x 277 view is shown at 341 x 213.
const retouch::ViewScale kView = retouch::viewScaleOf(341, 213, 320, 200);

TEST(CropFrame, ScaleOfTheDesignedView)
{
    EXPECT_DOUBLE_EQ(kView.x, 1.065625);
    EXPECT_DOUBLE_EQ(kView.y, 1.065);
    EXPECT_EQ(kView.maxX, 340);
    EXPECT_EQ(kView.maxY, 212);
    EXPECT_TRUE(kView.showsPicture());
    EXPECT_FALSE(retouch::viewScaleOf(0, 277, 1, 2000).showsPicture());
}

TEST(CropFrame, WholePictureLiesOnTheOutermostShownPixels)
{
    EXPECT_EQ(retouch::frameOfCrop({0, 0, 320, 200}, 341, 213, 320, 200), (Rect{0, 0, 340, 212}));
    // Only right and bottom are held to the view.
    EXPECT_EQ(retouch::frameOfCrop({10, 20, 110, 70}, 341, 213, 320, 200), (Rect{11, 21, 117, 75}));
}

TEST(CropFrame, HalvesRoundToTheEvenNeighbour)
{
    // 1 x 341 / 2 = 170.5 and 1 x 343 / 2 = 171.5.
    const Rect f = retouch::frameOfCrop({1, 1, 2, 2}, 341, 343, 2, 2);
    EXPECT_EQ(f.left, 170);
    EXPECT_EQ(f.top, 172);
    EXPECT_EQ(retouch::pictureCoordinate(1, 2.0), 0);  // 0.5
    EXPECT_EQ(retouch::pictureCoordinate(3, 2.0), 2);  // 1.5
}

TEST(CropFrame, LargePictureInAZoomedViewDoesNotOverflow)
{
    // 65535 x 40000 passes 32 bits.
    EXPECT_EQ(retouch::frameOfCrop({65535, 0, 65535, 1}, 40001, 2, 65535, 1).left, 40001);
}

struct NearCase {
    int x;
    int y;
    Grabs near;
    retouch::Cursor cursor;
};

class EdgesNear : public ::testing::TestWithParam<NearCase> {};

// The frame (50, 40) - (150, 120).
TEST_P(EdgesNear, TakeFourPixelsWithinTheFramesExtent)
{
    const NearCase& c = GetParam();
    const Grabs g = retouch::edgesNear({50, 40, 150, 120}, c.x, c.y);
    EXPECT_EQ(g, c.near);
    EXPECT_EQ(retouch::sizingCursor(g), c.cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, EdgesNear,
    ::testing::Values(
        NearCase{100, 80, {}, retouch::crDefault},                                   // inside
        NearCase{46, 80, {true, false, false, false}, retouch::crSizeWE},           // L - 4
        NearCase{45, 80, {}, retouch::crDefault},                                   // L - 5
        NearCase{154, 80, {false, true, false, false}, retouch::crSizeWE},          // R + 4
        NearCase{100, 36, {false, false, true, false}, retouch::crSizeNS},          // T - 4
        NearCase{100, 124, {false, false, false, true}, retouch::crSizeNS},         // B + 4
        NearCase{46, 39, {}, retouch::crDefault},                                   // above the left edge's extent
        NearCase{51, 41, {true, false, true, false}, retouch::crSizeNWSE},          // corner from inside
        NearCase{49, 39, {}, retouch::crDefault},                                   // corner from outside
        NearCase{149, 119, {false, true, false, true}, retouch::crSizeNWSE},
        NearCase{149, 41, {false, true, true, false}, retouch::crSizeNESW},
        NearCase{51, 119, {true, false, false, true}, retouch::crSizeNESW}),
    testsupport::CaseNumber());

TEST(CropFrame, NarrowFrameTakesTheLeftEdgeBeforeTheRight)
{
    // Both edges within reach: left wins, right is not looked at.
    EXPECT_EQ(retouch::edgesNear({50, 40, 53, 120}, 52, 80), (Grabs{true, false, false, false}));
    // On the right line itself the pointer is not left of it: only the right edge.
    EXPECT_EQ(retouch::edgesNear({50, 40, 53, 120}, 53, 80), (Grabs{false, true, false, false}));
}

TEST(CropFrameDrag, RightEdgeStopsOneShortOfTheLastShownColumn)
{
    const retouch::DragStep s = retouch::dragFrame({0, 0, 340, 212}, {false, true, false, false}, 500, 100, kView);
    // The bottom, not dragged, is held one short as well.
    EXPECT_EQ(s.frame, (Rect{0, 0, 339, 211}));
    // 339 / 1.065625 = 318.1: the last two columns cannot be reached by dragging at this zoom.
    EXPECT_EQ(s.crop, (Rect{0, 0, 318, 198}));
}

TEST(CropFrameDrag, AnEdgePulledAcrossTheOtherBecomesIt)
{
    const retouch::DragStep s = retouch::dragFrame({100, 50, 200, 150}, {false, true, false, false}, 60, 80, kView);
    EXPECT_EQ(s.frame, (Rect{100, 50, 60, 150}));
    EXPECT_EQ(s.crop.left, retouch::pictureCoordinate(60, kView.x));
    EXPECT_EQ(s.crop.right, retouch::pictureCoordinate(100, kView.x));
    EXPECT_EQ(s.grabs, (Grabs{true, false, false, false}));
    // The next move carries the left side.
    const retouch::DragStep next = retouch::dragFrame(s.frame, s.grabs, 40, 80, kView);
    EXPECT_EQ(next.frame, (Rect{40, 50, 60, 150}));
    EXPECT_EQ(next.crop.left, retouch::pictureCoordinate(40, kView.x));
    EXPECT_EQ(next.grabs, (Grabs{true, false, false, false}));
}

TEST(CropFrameDrag, BottomAcrossTopTradesTheirGrabs)
{
    const retouch::DragStep s = retouch::dragFrame({10, 100, 90, 150}, {false, false, false, true}, 50, 20, kView);
    EXPECT_LT(s.crop.top, s.crop.bottom);
    EXPECT_EQ(s.grabs, (Grabs{false, false, true, false}));
}

TEST(CropFrameDrag, PointerOutsideTheViewKeepsTheRectangleInsideThePicture)
{
    // A new frame pulled far up and left, and one whose left and top were pulled far beyond.
    const retouch::DragStep up = retouch::dragFrame({100, 100, 100, 100}, {false, true, false, true}, -500, -500, kView);
    EXPECT_EQ(up.frame, (Rect{100, 100, 0, 0}));
    EXPECT_EQ(up.crop, (Rect{0, 0, retouch::pictureCoordinate(100, kView.x), retouch::pictureCoordinate(100, kView.y)}));
    const retouch::DragStep far = retouch::dragFrame({0, 0, 10, 10}, {true, false, true, false}, 5000, 5000, kView);
    EXPECT_EQ(far.frame.left, 340);
    EXPECT_EQ(far.frame.top, 212);
    EXPECT_LE(far.crop.right, 320);
    EXPECT_LE(far.crop.bottom, 200);
    EXPECT_GE(far.crop.left, 0);
}

TEST(CropFrameDrag, SidesNotDraggedAreComputedAgain)
{
    // Frame (11, 21) comes back as 11 / 1.065625 = 10.3 and 21 / 1.065 = 19.7.
    const retouch::DragStep s = retouch::dragFrame({11, 21, 117, 75}, {false, true, false, false}, 117, 75, kView);
    EXPECT_EQ(s.crop, (Rect{10, 20, 110, 70}));
}

} // namespace
