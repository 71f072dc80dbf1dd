/*
 * Tests the passport preview's page rectangle, the photo height fraction, the size text in
 * millimetres, the choice of a reduced copy for small preview photos, and the nearest-pixel
 * reduced copy itself. The page is fitted into the preview box less a border, by width first. It
 * is fitted by height instead when the width-fitted page is taller than zoom times the client
 * height, and fractions are dropped either way. The copy tests build pictures with the bitmap
 * helpers and free each one with deldib.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "image/dib_access.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "poster/passport_reduced_copy.h"
#include "poster/passport_size.h"
#include "support/case_names.h"

namespace {

using poster::PassPreviewPage;

TEST(PassPreviewPage, DesignedBoxIsFittedToTheHeight)
{
    // The box 341 x 277 less 10 on each side leaves 321 x 257. A width fit would be 459 high,
    // above 277, so the height 257 is kept and the width 257 x 4760 / 6814 = 179.5 is cut to 179.
    const PassPreviewPage p = poster::passPreviewPage(341, 277, 4760, 6814, 1.0, 277);
    EXPECT_TRUE(p.drawable);
    EXPECT_EQ(p.width, 179);
    EXPECT_EQ(p.height, 257);
}

TEST(PassPreviewPage, ALandscapePageKeepsTheBoxWidth)
{
    // In landscape, 321 x 4760 / 6814 = 224.2 gives 224, which fits, so the width is kept.
    const PassPreviewPage p = poster::passPreviewPage(341, 277, 6814, 4760, 1.0, 277);
    EXPECT_EQ(p.width, 321);
    EXPECT_EQ(p.height, 224);
}

TEST(PassPreviewPage, TheZoomedClientHeightDecidesTheFit)
{
    // Zoom 3: the width-fitted page (1003 x 1435) is higher than 3 x 277.
    const PassPreviewPage p = poster::passPreviewPage(1023, 831, 4760, 6814, 3.0, 277);
    EXPECT_EQ(p.width, 566);
    EXPECT_EQ(p.height, 811);
    // The same box with a tall client height keeps the width.
    const PassPreviewPage q = poster::passPreviewPage(1023, 831, 4760, 6814, 3.0, 600);
    EXPECT_EQ(q.width, 1003);
    EXPECT_EQ(q.height, 1435);
}

// Boxes and pages that leave no page of one pixel: nothing to draw, no division by zero.
class TinyPreviewPage : public ::testing::TestWithParam<std::tuple<int, int, int, int>> {};

TEST_P(TinyPreviewPage, IsNotDrawable)
{
    // Each tuple is box width, box height, page width and page height; in every case one side of
    // the fitted page comes to zero or less.
    const auto [bw, bh, pw, ph] = GetParam();
    EXPECT_FALSE(poster::passPreviewPage(bw, bh, pw, ph, 1.0, 277).drawable);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TinyPreviewPage,
                         ::testing::Values(std::make_tuple(20, 277, 4760, 6814),
                                           std::make_tuple(15, 10, 4760, 6814),
                                           std::make_tuple(341, 20, 4760, 6814),
                                           std::make_tuple(30, 277, 100000, 10),
                                           std::make_tuple(341, 277, 0, 6814),
                                           std::make_tuple(341, 277, 4760, 0)),
                         testsupport::CaseNumber());

TEST(PassportSize, HeightFractionKeepsTheProportionsInPagePixels)
{
    // The fraction is of the page height: the photo width 0.2 x 179, times 200 / 320, divided by
    // 257. On the printed page a width of 0.2 x 4760 = 952 pixels gives a height of 595.
    const double h = poster::passHeightFraction(320, 200, 0.2, 179, 257);
    EXPECT_NEAR(257 * h, 179 * 0.2 * 200 / 320, 1e-9);
    const double printed = poster::passHeightFraction(320, 200, 0.2, 4760, 6814);
    EXPECT_NEAR(6814 * printed, 595.0, 1e-9);
}

TEST(PassportSize, TextInWholeMillimetres)
{
    // The height is the preview's: its page rectangle's rounding shows in the millimetres.
    const double previewHeight = poster::passHeightFraction(320, 200, 0.2, 179, 257);
    // The width is 0.2 x 4760 = 952 pixels at 600 dots per inch.
    EXPECT_EQ(poster::passportSizeText(4760, 6814, 0.2, previewHeight, 600, 600), "40 x 25 mm");
    const double wider = poster::passHeightFraction(320, 200, 0.3, 179, 257);
    EXPECT_EQ(poster::passportSizeText(4760, 6814, 0.3, wider, 600, 600), "60 x 37 mm");
    // Each direction by its own dots per inch.
    EXPECT_EQ(poster::passportSizeText(4760, 3407, 0.2, previewHeight * 2, 600, 300),
              "40 x 50 mm");
}

// Photo width and height in the preview, and whether the reduced copy draws it.
class ReducedCopyChoice : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(ReducedCopyChoice, SmallPhotosOnly)
{
    const auto [w, h, copy] = GetParam();
    // The page is 1921 x 2750 preview pixels. 113 x 70 is drawn from the copy while 101 x 101 is
    // not, so the bound is not 100 on each side.
    const PassPreviewPage page{true, 1921, 2750};
    EXPECT_EQ(poster::passPreviewUsesReducedCopy(w, h, page), copy);
}

INSTANTIATE_TEST_SUITE_P(Photos, ReducedCopyChoice,
                         ::testing::Values(std::make_tuple(35, 22, true),
                                           std::make_tuple(100, 100, true),
                                           std::make_tuple(113, 70, true),
                                           std::make_tuple(101, 101, false),
                                           std::make_tuple(384, 240, false),
                                           std::make_tuple(0, 22, false),
                                           std::make_tuple(35, 0, false),
                                           // Higher than the page: never placed.
                                           std::make_tuple(17, 2751, false)),
                         testsupport::CaseNumber());

// Putting x in the low 12 bits and y above them gives every pixel of a 320 x 200 picture its own
// colour, so each copied pixel shows where it came from.
std::uint32_t columnColour(int x, int y) { return std::uint32_t(x) | (std::uint32_t(y) << 12); }

TEST(PassportReducedCopy, NearestPixelFromTheTopLeft)
{
    TDib picture{};
    newdib(picture, 320, 200, 24, nullptr, 0);
    ASSERT_NE(picture.Bits, nullptr);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            setpixel(picture, x, y, columnColour(x, y));
    TDib copy{};
    poster::passportReducedCopy(copy, picture, 35, 22);
    ASSERT_NE(copy.Bits, nullptr);
    EXPECT_EQ(DibWidth(copy), 35);
    EXPECT_EQ(DibHeight(copy), 22);
    EXPECT_EQ(DibBitCount(copy), 24);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 35; ++x)
            ASSERT_EQ(getpixel(copy, x, y), columnColour(320 * x / 35, 200 * y / 22)) << x << "," << y;
    deldib(copy);
    deldib(picture);
}

TEST(PassportReducedCopy, PalettedPictureKeepsItsPalette)
{
    TDib picture{};
    newdib(picture, 64, 16, 4, nullptr, 0);
    ASSERT_NE(picture.Bits, nullptr);
    for (int i = 0; i < 16; ++i)
        picture.BitmapInfo->bmiColors[i] = {std::uint8_t(i * 16), std::uint8_t(255 - i), 7, 0};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            setpixel(picture, x, y, std::uint32_t((x / 4) & 15));
    TDib copy{};
    poster::passportReducedCopy(copy, picture, 16, 4);
    ASSERT_NE(copy.Bits, nullptr);
    EXPECT_EQ(DibBitCount(copy), 4);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(copy.BitmapInfo->bmiColors[i].rgbBlue, i * 16) << i;
        EXPECT_EQ(copy.BitmapInfo->bmiColors[i].rgbGreen, 255 - i) << i;
    }
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(getpixel(copy, x, 3), std::uint32_t(x)) << x;
    deldib(copy);
    deldib(picture);
}

TEST(PassportReducedCopy, ACopyTheLibraryCannotMakeHoldsNoPixels)
{
    TDib picture{};
    newdib(picture, 8, 8, 8, nullptr, 0);
    ASSERT_NE(picture.Bits, nullptr);
    const int live = zelbrix::LivePictureCount();
    TDib copy{};
    // A copy of 2^30 x 2^30 pixels cannot be allocated: the copy must stay empty and no picture
    // may be left counted as live.
    poster::passportReducedCopy(copy, picture, 1 << 30, 1 << 30);
    EXPECT_EQ(copy.Bits, nullptr);
    EXPECT_EQ(copy.MemHandle, 0u);
    EXPECT_EQ(zelbrix::LivePictureCount(), live);
    deldib(picture);
}

} // namespace
