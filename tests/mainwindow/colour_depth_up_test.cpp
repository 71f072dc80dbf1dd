// Raising the current picture's depth from the window: replacement, both progress bars, and a
// picture that stays when the new one cannot be made.
#include <QLineEdit>

#include "colour_depth_fixture.h"
#include "image/dib_access.h"

namespace {

using depth_test::Rgb;

TEST_F(ColourDepthTest, DepthUpToReplacesThePictureAndDrivesBothBars)
{
    TDib picture = depth_test::makePaletted(6, 5, 1, {{255, 255, 255}, {0, 0, 0}});
    setpixel(picture, 2, 3, 1);
    usePicture(picture);
    form->CropRect = {1, 1, 4, 3};
    form->Tief->setText(QStringLiteral("2"));

    form->DepthUpTo(8);
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_EQ(DibWidth(form->Dib), 6);
    EXPECT_EQ(getpixel(form->Dib, 2, 3), 255u);
    EXPECT_EQ(getpixel(form->Dib, 0, 0), 0u);
    const std::vector<int> rows = {0, 25, 50, 75, 100, 0};
    EXPECT_EQ(loadBar, rows);
    EXPECT_EQ(retouchBar, rows);
    // The callers show the colour count; the crop rectangle and the layout stay.
    EXPECT_EQ(form->Tief->text(), QStringLiteral("2"));
    EXPECT_EQ(form->CropRect.right, 4);
    expectNothingLeft();
}

TEST_F(ColourDepthTest, DepthUpToOnOneRowShowsZeroThroughout)
{
    usePicture(depth_test::makePaletted(9, 1, 4, {{1, 2, 3}}));
    form->DepthUpTo(24);
    EXPECT_EQ(DibBitCount(form->Dib), 24);
    EXPECT_EQ(depth_test::shownColour(form->Dib, 8, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(loadBar, std::vector<int>{0});
    EXPECT_EQ(retouchBar, std::vector<int>{0});
    expectNothingLeft();
}

// A 24-bit picture, and an 8-bit one whose 24-bit form would pass the library's limit: Dib stays.
TEST_F(ColourDepthTest, DepthUpToLeavesThePictureWhenNothingCanBeMade)
{
    const struct {
        TDib picture;
        int target;
    } cases[] = {{depth_test::makeDirect(4, 4, {9, 8, 7}), 24},
                 {depth_test::makePaletted(20000, 20000, 8, {}), 24}};
    for (const auto& c : cases) {
        usePicture(c.picture);
        form->DepthUpTo(c.target);
        EXPECT_EQ(form->Dib.Bits, c.picture.Bits);
        EXPECT_EQ(form->Dib.MemHandle, c.picture.MemHandle);
        EXPECT_EQ(form->ShowProzent->value(), 0);
        EXPECT_EQ(form->ProRetusche->value(), 0);
        expectNothingLeft();
    }
}

TEST_F(ColourDepthTest, Getrgb24SplitsThreeBytesAndIgnoresTheTop)
{
    for (std::uint32_t top : {0x00u, 0xFFu, 0x7Au}) {
        std::int32_t first = -1, second = -1, third = -1;
        form->getrgb24(top << 24 | 0x563412u, first, second, third);
        EXPECT_EQ(first, 0x12);
        EXPECT_EQ(second, 0x34);
        EXPECT_EQ(third, 0x56);
    }
}

} // namespace
