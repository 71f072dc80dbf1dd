// Pixels set one by one on a printer page are sent as rectangles: the rectangles must cover
// exactly the pixels set, in their last colours, and be few for the guide-line patterns.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/printer/pixel_runs.h"

namespace {

using printer::PixelBatch;

constexpr gdi::COLORREF kBlack = gdi::RGB(0, 0, 0);
constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);

QImage Blank()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

QRgb ToRgb(gdi::COLORREF c)
{
    return qRgb(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

// Sets pixels both into the batch and straight into a picture, then paints the batch's
// rectangles into a second picture: the two must be identical.
struct Recorder {
    PixelBatch batch;
    QImage direct = Blank();

    void set(int x, int y, gdi::COLORREF c)
    {
        batch.set(x, y, c);
        direct.setPixel(x, y, ToRgb(c));
    }

    std::vector<printer::ColouredRect> check()
    {
        const std::vector<printer::ColouredRect> rects = batch.takeRects();
        QImage painted = Blank();
        for (const auto& r : rects)
            for (int y = r.rect.top(); y <= r.rect.bottom(); ++y)
                for (int x = r.rect.left(); x <= r.rect.right(); ++x) {
                    EXPECT_EQ(painted.pixel(x, y), Blank().pixel(x, y)) << "rectangles overlap at " << x << "," << y;
                    painted.setPixel(x, y, ToRgb(r.color));
                }
        EXPECT_EQ(painted, direct);
        EXPECT_TRUE(batch.empty());
        return rects;
    }
};

// The dash pattern of a cut line: 10 of every 30 positions set, the colour flipping each period.
template <typename Set>
void DashedLine(int length, Set&& set)
{
    int c = 0;
    bool white = false;
    for (int p = 0; p < length; ++p) {
        if (++c == 30) {
            c = 0;
            white = !white;
        }
        if (c < 10)
            set(p, white ? kWhite : kBlack);
    }
}

TEST(PixelBatch, TwoPixelWideHorizontalDashesBecomeOneRectangleEach)
{
    Recorder r;
    DashedLine(140, [&](int x, gdi::COLORREF c) {
        r.set(x, 10, c);
        r.set(x, 11, c);
    });
    const auto rects = r.check();
    EXPECT_EQ(rects.size(), 5u); // dashes starting at 0, 29, 59, 89, 119
    EXPECT_EQ(rects.front().rect, QRect(0, 10, 9, 2));
}

TEST(PixelBatch, TwoPixelWideVerticalDashesBecomeOneRectangleEach)
{
    Recorder r;
    DashedLine(140, [&](int y, gdi::COLORREF c) {
        r.set(40, y, c);
        r.set(41, y, c);
    });
    const auto rects = r.check();
    EXPECT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[1].rect, QRect(40, 29, 2, 10));
}

TEST(PixelBatch, LaterSetWinsAndScatteredPixelsStayExact)
{
    Recorder r;
    for (int i = 0; i < 60; ++i)
        r.set((i * 37) % 200, (i * 53) % 200, i % 2 ? kBlue : kBlack);
    r.set(5, 5, kBlack);
    r.set(5, 5, kBlue); // overwritten
    r.set(6, 5, kBlue);
    r.set(5, 6, kWhite);
    // A row run that stops and starts again in the next row with another extent.
    for (int x = 100; x < 120; ++x)
        r.set(x, 150, kBlack);
    for (int x = 100; x < 110; ++x)
        r.set(x, 151, kBlack);
    gdi::COLORREF seen = 0;
    ASSERT_TRUE(r.batch.lookup(5, 5, &seen));
    EXPECT_EQ(seen, kBlue);
    EXPECT_FALSE(r.batch.lookup(7, 7, &seen));
    r.check();
}

TEST(PixelBatch, RowsWithAGapAreNotJoined)
{
    Recorder r;
    for (int x = 0; x < 5; ++x) {
        r.set(x, 0, kBlack);
        r.set(x, 2, kBlack);
    }
    EXPECT_EQ(r.check().size(), 2u);
}

} // namespace
