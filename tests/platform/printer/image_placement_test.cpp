// A picture for a printer page keeps its own resolution where it is enlarged, and is picked
// down to device pixels with the layer's nearest-pixel mapping where it is reduced.
#include <gtest/gtest.h>

#include "platform/gdi/nearest_map.h"
#include "platform/printer/image_placement.h"

namespace {

using printer::PlaceImage;

QImage Numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

const QRect kPage(0, 0, 1000, 800);

TEST(PlaceImage, EnlargedPictureKeepsItsResolution)
{
    const QImage source = Numbered(16, 12);
    const auto placed = PlaceImage(QRect(10, 20, 70, 45), source, kPage);
    EXPECT_EQ(placed.device, QRect(10, 20, 70, 45));
    EXPECT_EQ(placed.image.size(), source.size());
    EXPECT_EQ(placed.image.pixel(15, 11), source.pixel(15, 11));
}

TEST(PlaceImage, ReducedDirectionIsPickedWithTheLayerMapping)
{
    const QImage source = Numbered(40, 30);
    // Reduced across, enlarged down.
    const auto placed = PlaceImage(QRect(100, 100, 25, 90), source, kPage);
    EXPECT_EQ(placed.device, QRect(100, 100, 25, 90));
    ASSERT_EQ(placed.image.size(), QSize(25, 30));
    for (int x = 0; x < 25; ++x)
        EXPECT_EQ(qRed(placed.image.pixel(x, 3)), gdi::nearestSourceIndex(x, 40, 25)) << x;
    EXPECT_EQ(qGreen(placed.image.pixel(0, 29)), 29);
}

TEST(PlaceImage, ReducedPictureIsPickedOnlyWhereItMeetsThePage)
{
    const QImage source = Numbered(200, 100);
    const auto placed = PlaceImage(QRect(-30, 790, 100, 50), source, kPage);
    EXPECT_EQ(placed.device, QRect(0, 790, 70, 10));
    ASSERT_EQ(placed.image.size(), QSize(70, 10));
    EXPECT_EQ(qRed(placed.image.pixel(0, 0)), gdi::nearestSourceIndex(30, 200, 100));
    EXPECT_EQ(qGreen(placed.image.pixel(0, 9)), gdi::nearestSourceIndex(9, 100, 50));
}

TEST(PlaceImage, LeadingPixelsOfAnEnlargedDirectionStandInFrontOfTheDestination)
{
    // Four leading columns before a 16 x 12 slice enlarged four times; no leading rows.
    const QImage source = Numbered(20, 12);
    const auto placed = PlaceImage(QRect(100, 20, 64, 48), source, kPage, QPoint(4, 0));
    EXPECT_EQ(placed.device, QRectF(84, 20, 80, 48));
    EXPECT_EQ(placed.visible, QRect(100, 20, 64, 48));
    ASSERT_EQ(placed.image.size(), source.size());
    EXPECT_EQ(qRed(placed.image.pixel(4, 0)), 4); // the slice's first column lands at dest's left
}

TEST(PlaceImage, LeadingPixelsOfAReducedDirectionAreDropped)
{
    // Reduced across from 40 to 20 after 4 leading columns; enlarged down after 3 leading rows,
    // at a factor that is no whole number.
    const QImage source = Numbered(44, 33);
    const auto placed = PlaceImage(QRect(10, 10, 20, 75), source, kPage, QPoint(4, 3));
    EXPECT_EQ(placed.visible, QRect(10, 10, 20, 75));
    EXPECT_DOUBLE_EQ(placed.device.top(), 10 - 3 * 2.5);
    EXPECT_DOUBLE_EQ(placed.device.height(), 33 * 2.5);
    EXPECT_DOUBLE_EQ(placed.device.left(), 10);
    ASSERT_EQ(placed.image.size(), QSize(20, 33));
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(qRed(placed.image.pixel(x, 0)), 4 + gdi::nearestSourceIndex(x, 40, 20)) << x;
}

TEST(PlaceImage, NothingForAPictureOffThePageOrEmpty)
{
    const QImage source = Numbered(8, 8);
    EXPECT_TRUE(PlaceImage(QRect(1000, 0, 20, 20), source, kPage).image.isNull());
    EXPECT_TRUE(PlaceImage(QRect(0, 0, 0, 20), source, kPage).image.isNull());
    EXPECT_TRUE(PlaceImage(QRect(0, 0, 20, 20), QImage(), kPage).image.isNull());
}

TEST(PlaceImage, TransparentPixelsStayTransparentAndOthersBecomeOpaque)
{
    QImage source(2, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 128));
    source.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const auto placed = PlaceImage(QRect(0, 0, 8, 8), source, kPage);
    ASSERT_EQ(placed.image.size(), QSize(2, 2));
    EXPECT_EQ(qAlpha(placed.image.pixel(1, 1)), 0);
    EXPECT_EQ(placed.image.pixel(0, 0), qRgba(10, 20, 30, 255));
}

} // namespace
