// Crop, mirror and rotate at every depth against the naive pixel-by-pixel walk, on odd sizes
// whose rows end inside a byte and before their padding.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "geometry_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "retouch/picture_geometry.h"
#include "support/case_names.h"

namespace {

using geometry_test::Owned;

std::vector<int> rowPercents(int rows)
{
    std::vector<int> v;
    for (int r = 0; r < rows; ++r)
        v.push_back(zelbrix::rowPercent(r, rows));
    return v;
}

// Depth, width, height.
class GeometryAgainstNaive : public ::testing::TestWithParam<std::tuple<int, int, int>> {
protected:
    void SetUp() override
    {
        std::tie(bits, W, H) = GetParam();
        picture.dib = geometry_test::makeRandomPicture(W, H, bits, unsigned(bits * 1000 + W * 31 + H));
    }

    zelbrix::Progress recorder()
    {
        return [this](int percent) { progress.push_back(percent); };
    }

    // Once the new picture is freed, nothing the operation made is left.
    void expectNothingLeaked() const
    {
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
        EXPECT_EQ(gdi::LiveObjectCount(), objects);
    }

    // Counted once every picture of the test is made.
    void countLive()
    {
        pictures = zelbrix::LivePictureCount();
        objects = gdi::LiveObjectCount();
    }

    std::uint32_t old(int x, int y) const { return getpixel(picture.dib, x, y); }

    // The operation against the naive walk that fills a newWidth x newHeight picture with
    // newPixel(x, y), read from the picture before the operation.
    template <typename NewPixel>
    void expectLikeNaive(retouch::Operation operation, int newWidth, int newHeight, NewPixel&& newPixel)
    {
        Owned expected(geometry_test::naive(picture.dib, newWidth, newHeight, newPixel));
        countLive();
        {
            Owned made;
            ASSERT_EQ(operation(picture.dib, made.dib, recorder(), newdib), retouch::Geometry::Made);
            geometry_test::expectSamePicture(made.dib, expected.dib);
        }
        EXPECT_EQ(progress, rowPercents(H));
        expectNothingLeaked();
    }

    int bits = 0, W = 0, H = 0;
    Owned picture;
    std::vector<int> progress;
    int pictures = 0, objects = 0;
};

TEST_P(GeometryAgainstNaive, MirrorLeftRightTakesEachRowBackwards)
{
    expectLikeNaive(retouch::MirrorLeftRight, W, H, [this](int x, int y) { return old(W - 1 - x, y); });
}

// new (y, W - 1 - x) = old (x, y)
TEST_P(GeometryAgainstNaive, RotateLeftMakesTheTopRowTheLeftColumn)
{
    expectLikeNaive(retouch::RotateLeft, H, W, [this](int nx, int ny) { return old(W - 1 - ny, nx); });
}

// new (H - 1 - y, x) = old (x, y)
TEST_P(GeometryAgainstNaive, RotateRightMakesTheTopRowTheRightColumn)
{
    expectLikeNaive(retouch::RotateRight, H, W, [this](int nx, int ny) { return old(ny, H - 1 - nx); });
}

TEST_P(GeometryAgainstNaive, MirrorTopBottomMovesWholeStoredRows)
{
    Owned expected(geometry_test::naive(picture.dib, W, H, [this](int x, int y) { return old(x, H - 1 - y); }));
    countLive();
    {
        Owned made;
        ASSERT_EQ(retouch::MirrorTopBottom(picture.dib, made.dib, recorder()), retouch::Geometry::Made);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(getpixel(made.dib, x, y), getpixel(expected.dib, x, y)) << x << "," << y;
        // The stored rows go whole, with their padding.
        const std::size_t stride = std::size_t(picture.dib.BytesPerLine);
        for (int i = 0; i < H; ++i)
            EXPECT_EQ(std::memcmp(made.dib.Bits + (H - 1 - i) * stride, picture.dib.Bits + i * stride, stride), 0) << i;
        EXPECT_EQ(std::memcmp(made.dib.BitmapInfo->bmiColors, expected.dib.BitmapInfo->bmiColors,
                              sizeof(gdi::RGBQUAD) * std::size_t(geometry_test::entriesOf(bits))), 0);
    }
    EXPECT_EQ(progress, rowPercents(H));
    expectNothingLeaked();
}

TEST_P(GeometryAgainstNaive, CropKeepsTheMarkedPixels)
{
    // The whole picture, a part that ends at the right edge and holds the top row (the last
    // stored row: reading past its last pixel leaves the picture's memory when the row has no
    // padding), and a part inside.
    const std::vector<retouch::Rect> rects = {
        {0, 0, W, H},
        {W / 2, 0, W, (H + 1) / 2},
        {W / 3, H / 3, std::max(W / 3 + 1, 2 * W / 3), std::max(H / 3 + 1, 2 * H / 3)},
    };
    for (const retouch::Rect& r : rects) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        Owned source(geometry_test::makeRandomPicture(W, H, bits, unsigned(r.left * 7 + r.top)));
        Owned expected(geometry_test::naive(source.dib, r.right - r.left, r.bottom - r.top,
                                            [&](int x, int y) { return getpixel(source.dib, r.left + x, r.top + y); }));
        const int livePictures = zelbrix::LivePictureCount();
        const int liveObjects = gdi::LiveObjectCount();
        progress.clear();
        {
            Owned made;
            ASSERT_EQ(retouch::CropPicture(source.dib, r, made.dib, recorder()), retouch::Geometry::Made);
            geometry_test::expectSamePicture(made.dib, expected.dib);
        }
        EXPECT_EQ(progress, rowPercents(r.bottom - r.top));
        EXPECT_EQ(zelbrix::LivePictureCount(), livePictures);
        EXPECT_EQ(gdi::LiveObjectCount(), liveObjects);
    }
}

// 8 x 3 at 8 bits is a row without padding; 9, 33 and 7 end inside a byte at 1 and 4 bits; 130
// and 75 take the rotations over more than one tile and end inside one.
INSTANTIATE_TEST_SUITE_P(OddSizes, GeometryAgainstNaive,
                         ::testing::Combine(::testing::Values(1, 4, 8, 24),
                                            ::testing::Values(1, 7, 8, 9, 33, 130),
                                            ::testing::Values(1, 3, 17, 40, 75)),
                         testsupport::CaseNumber());

void failToMake(TDib& out, int, int, int, const gdi::BITMAPINFO*, int)
{
    out = TDib{};
}

class GeometryMakesNothing : public ::testing::TestWithParam<int> {};

TEST_P(GeometryMakesNothing, WithoutMemoryEveryOperationLeavesThePictureAsItWas)
{
    const int bits = GetParam();
    Owned picture(geometry_test::makeRandomPicture(11, 6, bits, 5));
    const TDib record = picture.dib;
    const std::vector<std::uint8_t> pixels(picture.dib.Bits, picture.dib.Bits + picture.dib.BytesPerLine * 6);
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();
    bool reported = false;
    const zelbrix::Progress progress = [&reported](int) { reported = true; };

    TDib made{};
    EXPECT_EQ(retouch::CropPicture(picture.dib, {1, 1, 5, 4}, made, progress, failToMake), retouch::Geometry::NoMemory);
    EXPECT_EQ(made.Bits, nullptr);
    for (retouch::Operation operation :
         {retouch::MirrorLeftRight, retouch::MirrorTopBottom, retouch::RotateLeft, retouch::RotateRight}) {
        EXPECT_EQ(operation(picture.dib, made, progress, failToMake), retouch::Geometry::NoMemory);
        EXPECT_EQ(made.MemHandle, 0u);
    }

    EXPECT_EQ(std::memcmp(&picture.dib, &record, sizeof record), 0);
    EXPECT_EQ(std::memcmp(picture.dib.Bits, pixels.data(), pixels.size()), 0);
    EXPECT_FALSE(reported);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST_P(GeometryMakesNothing, CropOutsideThePictureOrEmptyMakesNothing)
{
    Owned picture(geometry_test::makeRandomPicture(8, 3, GetParam(), 9));
    const TDib record = picture.dib;
    const int pictures = zelbrix::LivePictureCount();
    const zelbrix::Progress none = [](int) {};
    TDib made{};
    for (const retouch::Rect& r : {retouch::Rect{0, 0, 9, 3}, retouch::Rect{0, 0, 8, 4}, retouch::Rect{-1, 0, 8, 3},
                                   retouch::Rect{2, 1, 2, 3}, retouch::Rect{2, 2, 5, 2}, retouch::Rect{5, 0, 4, 3}}) {
        EXPECT_EQ(retouch::CropPicture(picture.dib, r, made, none), retouch::Geometry::NotInPicture);
        EXPECT_EQ(made.Bits, nullptr);
    }
    EXPECT_EQ(std::memcmp(&picture.dib, &record, sizeof record), 0);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

INSTANTIATE_TEST_SUITE_P(Depths, GeometryMakesNothing, ::testing::Values(1, 4, 8, 24), testsupport::CaseNumber());

class GeometryRoundTrips : public ::testing::TestWithParam<int> {};

// Left then right, four times the same way and each mirror twice give the starting pixels and
// palette back, and keep the depth.
TEST_P(GeometryRoundTrips, GiveTheStartingPicture)
{
    const int bits = GetParam();
    Owned start(geometry_test::makeRandomPicture(13, 7, bits, 11));
    const zelbrix::Progress none = [](int) {};
    // The starting picture carries random padding; its pixel-by-pixel copy has none.
    Owned reference(geometry_test::naive(start.dib, 13, 7, [&](int x, int y) { return getpixel(start.dib, x, y); }));
    const std::vector<std::pair<const char*, std::vector<retouch::Operation>>> trips = {
        {"left, right", {retouch::RotateLeft, retouch::RotateRight}},
        {"four times right", {retouch::RotateRight, retouch::RotateRight, retouch::RotateRight, retouch::RotateRight}},
        {"four times left", {retouch::RotateLeft, retouch::RotateLeft, retouch::RotateLeft, retouch::RotateLeft}},
        {"left to right twice", {retouch::MirrorLeftRight, retouch::MirrorLeftRight}},
        {"top to bottom twice", {retouch::MirrorTopBottom, retouch::MirrorTopBottom}},
    };
    for (const auto& [name, operations] : trips) {
        SCOPED_TRACE(name);
        Owned p(geometry_test::naive(start.dib, 13, 7, [&](int x, int y) { return getpixel(start.dib, x, y); }));
        for (retouch::Operation operation : operations) {
            TDib made{};
            ASSERT_EQ(operation(p.dib, made, none, newdib), retouch::Geometry::Made);
            deldib(p.dib);
            p.dib = made;
        }
        geometry_test::expectSamePicture(p.dib, reference.dib);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, GeometryRoundTrips, ::testing::Values(1, 4, 8, 24), testsupport::CaseNumber());

} // namespace
