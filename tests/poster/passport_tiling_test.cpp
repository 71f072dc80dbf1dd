#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "poster/passport_size.h"
#include "poster/passport_tiling.h"
#include "support/case_names.h"

namespace {

using poster::PassFractions;
using poster::PassPhoto;

// A printable page of 4760 x 6814 pixels at 600 dots per inch with the designed settings.
constexpr int kPW = 4760;
constexpr int kPH = 6814;

PassFractions designedFor(int pictureWidth, int pictureHeight, int pageWidth, int pageHeight)
{
    return {0.2, poster::passHeightFraction(pictureWidth, pictureHeight, 0.2, pageWidth, pageHeight),
            0.02, 0.05};
}

TEST(PassportTiling, DesignedSheetPlacesFourByEightPhotos)
{
    const auto photos = poster::passportPhotos(designedFor(320, 200, kPW, kPH), 0, 0, kPW, kPH);
    ASSERT_EQ(photos.size(), 32u);
    EXPECT_EQ(photos[0], (PassPhoto{238, 340, 1190, 935}));
    EXPECT_EQ(photos[1], (PassPhoto{1285, 340, 2237, 935}));
    EXPECT_EQ(photos[4], (PassPhoto{238, 1071, 1190, 1666})); // the second row
    EXPECT_EQ(photos[31], (PassPhoto{3379, 5457, 4331, 6052}));
    for (const PassPhoto& p : photos) {
        EXPECT_EQ(p.right - p.left, 952);
        EXPECT_EQ(p.bottom - p.top, 595);
    }
}

// Picture width, height and the photos the designed printer page holds.
class PassportCounts : public ::testing::TestWithParam<std::tuple<int, int, std::size_t>> {};

TEST_P(PassportCounts, ThePictureShapeSetsTheRows)
{
    const auto [w, h, count] = GetParam();
    EXPECT_EQ(poster::passportPhotos(designedFor(w, h, kPW, kPH), 0, 0, kPW, kPH).size(), count);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PassportCounts,
                         ::testing::Values(std::make_tuple(320, 200, 32u),
                                           std::make_tuple(300, 300, 20u),
                                           std::make_tuple(300, 400, 16u),
                                           std::make_tuple(400, 300, 28u)),
                         testsupport::CaseNumber());

TEST(PassportTiling, PreviewPageOfTheDesignedBox)
{
    const auto photos =
        poster::passportPhotos(designedFor(320, 200, 179, 257), 10, 10, 10 + 179, 10 + 257);
    ASSERT_EQ(photos.size(), 32u);
    EXPECT_EQ(photos[0], (PassPhoto{18, 22, 53, 44}));
    EXPECT_EQ(photos[1], (PassPhoto{56, 22, 91, 44}));
}

TEST(PassportTiling, APhotoHigherThanThePageLessTheBordersPlacesNone)
{
    EXPECT_TRUE(poster::passportPhotos(designedFor(10, 400, kPW, kPH), 0, 0, kPW, kPH).empty());
    EXPECT_TRUE(poster::passportPhotos(designedFor(10, 400, 179, 257), 10, 10, 189, 267).empty());
}

// Zoom 0.1 and photo width 0.05: a page of 14 x 20 preview pixels and photos less than a pixel.
TEST(PassportTiling, SubPixelPhotosAreOnePixelButTheFirstOfALaterRowIsEmpty)
{
    const PassFractions f{0.05, poster::passHeightFraction(320, 200, 0.05, 14, 20), 0.02, 0.05};
    const auto photos = poster::passportPhotos(f, 10, 10, 24, 30);
    ASSERT_FALSE(photos.empty());
    EXPECT_EQ(photos[0], (PassPhoto{10, 11, 11, 12}));
    int rowStarts = 0;
    for (std::size_t i = 1; i < photos.size(); ++i) {
        const bool newRow = photos[i].top != photos[i - 1].top;
        if (newRow) {
            ++rowStarts;
            EXPECT_FALSE(photos[i].drawable()) << i;
            EXPECT_EQ(photos[i].left, 10) << i;
        } else {
            EXPECT_TRUE(photos[i].drawable()) << i;
        }
        EXPECT_LT(photos[i].bottom, 30) << i;
    }
    EXPECT_GT(rowStarts, 0);
}

// Every setting on a grid through the edits' ranges, on the printer page and a small preview
// page: no drawn photo comes nearer to the right or bottom edge than the border.
TEST(PassportTiling, DrawnPhotosKeepTheBorderWithinTheEditRanges)
{
    const int pages[][2] = {{kPW, kPH}, {179, 257}, {321, 224}};
    const int pictures[][2] = {{320, 200}, {1, 50}, {50, 1}, {300, 300}};
    for (const auto& page : pages)
        for (const auto& picture : pictures)
            for (double width = 0.05; width <= 0.5; width += 0.09)
                for (double spacing = 0.005; spacing <= 0.2; spacing += 0.065)
                    for (double border = 0.01; border <= 0.2; border += 0.063) {
                        PassFractions f{width, 0, spacing, border};
                        f.height = poster::passHeightFraction(picture[0], picture[1], width,
                                                              page[0], page[1]);
                        for (const PassPhoto& p :
                             poster::passportPhotos(f, 0, 0, page[0], page[1])) {
                            if (!p.drawable())
                                continue;
                            ASSERT_LE(p.right + page[0] * border, page[0])
                                << width << " " << spacing << " " << border;
                            ASSERT_LE(p.bottom + page[1] * border, page[1])
                                << width << " " << spacing << " " << border;
                        }
                    }
}

TEST(PassportTiling, NothingIsPlacedWithoutAPageOrWithSettingsThatCannotMove)
{
    const PassFractions f = designedFor(320, 200, kPW, kPH);
    EXPECT_TRUE(poster::passportPhotos(f, 10, 10, 10, 200).empty());
    EXPECT_TRUE(poster::passportPhotos(f, 10, 10, 200, 9).empty());
    PassFractions noWidth = f;
    noWidth.width = 0;
    EXPECT_FALSE(poster::passportTilingPossible(noWidth));
    EXPECT_TRUE(poster::passportPhotos(noWidth, 0, 0, kPW, kPH).empty());
    PassFractions negativeGap = f;
    negativeGap.spacing = -0.01;
    EXPECT_FALSE(poster::passportTilingPossible(negativeGap));
    EXPECT_TRUE(poster::passportPhotos(negativeGap, 0, 0, kPW, kPH).empty());
    PassFractions noGap = f;
    noGap.spacing = 0;
    EXPECT_TRUE(poster::passportTilingPossible(noGap));
    EXPECT_FALSE(poster::passportPhotos(noGap, 0, 0, kPW, kPH).empty());
}

TEST(PassportTiling, AOnePixelPageEnds)
{
    // Photos of less than a pixel, no gap: the one-pixel minimum still moves every row on.
    const PassFractions f{0.05, 0.0001, 0.0, 0.0};
    const auto photos = poster::passportPhotos(f, 0, 0, 1, 1);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0], (PassPhoto{0, 0, 1, 1}));
    EXPECT_FALSE(photos[1].drawable());
}

TEST(PassportProgress, StepsOfThePreviewCount)
{
    const int expected[] = {3, 6, 9, 12, 15, 18, 21, 25};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(poster::passportProgress(n, 32), expected[n - 1]) << n;
    EXPECT_EQ(poster::passportProgress(32, 32), 100);
    // More photos on paper than the preview counted: shown full.
    EXPECT_EQ(poster::passportProgress(33, 32), 100);
    EXPECT_EQ(poster::passportProgress(320, 10), 100);
    // No count: no step at all, and no division by zero.
    EXPECT_EQ(poster::passportProgress(5, 0), -1);
}

} // namespace

// The count a print checks before its job opens against the photos the tiling places: only those
// with something to draw count.
TEST(PassportTiling, TheDrawableCountIsThatOfThePlacedPhotosWithSomethingToDraw)
{
    const auto drawable = [](const PassFractions& f, int l, int t, int r, int b) {
        const auto photos = poster::passportPhotos(f, l, t, r, b);
        return std::int64_t(
            std::count_if(photos.begin(), photos.end(), [](const PassPhoto& p) { return p.drawable(); }));
    };
    EXPECT_EQ(poster::drawablePassportPhotos(designedFor(320, 200, kPW, kPH), 0, 0, kPW, kPH), 32);
    // A picture 32767 times as high as it is wide never fits on A4 at 1200 dots per inch.
    for (const double width : {0.5, 0.05}) {
        const PassFractions tall{width, poster::passHeightFraction(1, 32767, width, 9583, 13699), 0.02, 0.05};
        EXPECT_EQ(poster::drawablePassportPhotos(tall, 0, 0, 9583, 13699), 0) << width;
    }
    // Sub-pixel photos: the first of each later row is placed but not drawn.
    const PassFractions tiny{0.05, poster::passHeightFraction(320, 200, 0.05, 14, 20), 0.02, 0.05};
    const std::int64_t placed = std::int64_t(poster::passportPhotos(tiny, 10, 10, 24, 30).size());
    EXPECT_EQ(poster::drawablePassportPhotos(tiny, 10, 10, 24, 30), drawable(tiny, 10, 10, 24, 30));
    EXPECT_LT(poster::drawablePassportPhotos(tiny, 10, 10, 24, 30), placed);
    EXPECT_EQ(poster::drawablePassportPhotos(designedFor(320, 200, kPW, kPH), 10, 10, 10, 200), 0);

    const int pages[][2] = {{kPW, kPH}, {179, 257}, {14, 20}};
    const int pictures[][2] = {{320, 200}, {1, 50}, {50, 1}, {10, 400}};
    for (const auto& page : pages)
        for (const auto& picture : pictures)
            for (double width = 0.05; width <= 0.5; width += 0.09)
                for (double border = 0.01; border <= 0.2; border += 0.063) {
                    PassFractions f{width, 0, 0.02, border};
                    f.height = poster::passHeightFraction(picture[0], picture[1], width, page[0], page[1]);
                    ASSERT_EQ(poster::drawablePassportPhotos(f, 0, 0, page[0], page[1]),
                              drawable(f, 0, 0, page[0], page[1]))
                        << page[0] << " x " << page[1] << ", " << picture[0] << " x " << picture[1] << ", " << width
                        << " " << border;
                }
}
