// The drawing routine's fallbacks for devices that cannot stretch device-independent bitmaps:
// they must draw what the device path draws, and report the bitmap calls that fail.
#include <QRect>
#include <gtest/gtest.h>

#include "image/paint_dib.h"
#include "image/paint_dib_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/messages/user_notice.h"
#include "support/qstring_print.h"

namespace {

using namespace gdi;
using paint_test::makePicture;
using paint_test::pictureColour;

constexpr int kAll = RC_STRETCHDIB | RC_DIBTODEV | RC_BITBLT | RC_STRETCHBLT;
constexpr int kResample = RC_DIBTODEV | RC_BITBLT | RC_STRETCHBLT; // no RC_STRETCHDIB
constexpr int kBitmap = RC_BITBLT | RC_STRETCHBLT;                 // neither DIB capability

class PaintDibFallback : public ::testing::Test {
protected:
    // PaintDib onto a fresh 24-bit raster device with the given capabilities; src is (SrcX,
    // SrcY from the bottom, SrcW, SrcH).
    QImage paint(int caps, const QSize& size, const QRect& dest, const TDib& image, const QRect& src)
    {
        const HDC dc = CreateDeviceDC(CreateRasterDevice(size.width(), size.height(), 24));
        SetRasterCaps(dc, caps);
        const int before = LiveObjectCount();
        PaintDib(dc, dest.x(), dest.y(), dest.width(), dest.height(), image, src.x(), src.y(),
                 src.width(), src.height(), false, SRCCOPY);
        EXPECT_EQ(LiveObjectCount(), before);
        const QImage result = RasterImage(dc);
        DeleteDC(dc);
        return result;
    }

    // What the user is told; the widget layer shows each as a message box.
    std::vector<QString> notices;
    ScreenBitsOverrideScope screenBits{24};
    msg::NoticeSinkScope recordedNotices{[this](const QString& text) { notices.push_back(text); }};
};

TEST_F(PaintDibFallback, BothFallbacksReproduceTheDevicePathAtEveryDepth)
{
    for (const int bits : {1, 4, 8, 24}) {
        TDib picture = makePicture(21, 13, bits);
        const QSize size(16, 10);
        const QRect dest(2, 3, 11, 6);
        const QRect src(5, 2, 11, 6); // columns 5 to 15, rows 2 to 7 from the bottom
        const QImage device = paint(kAll, size, dest, picture, src);
        EXPECT_EQ(device.pixel(2, 3), QColor(qRgb(GetRValue(pictureColour(picture, 5, 5)),
                                                  GetGValue(pictureColour(picture, 5, 5)),
                                                  GetBValue(pictureColour(picture, 5, 5)))).rgb())
            << bits;
        EXPECT_EQ(paint(kResample, size, dest, picture, src), device) << bits << " bits, resampled";
        EXPECT_EQ(paint(kBitmap, size, dest, picture, src), device) << bits << " bits, bitmap";
        deldib(picture);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(PaintDibFallback, ResampleTakesTheFirstAndLastRowsAndColumnsOfTheSource)
{
    for (const int bits : {1, 4, 8, 24}) {
        TDib picture = makePicture(9, 7, bits);
        // Source columns 2 to 6, rows 1 to 5 from the bottom (5 to 1 from the top), into 3 x 3:
        // columns 2, 4, 6 and rows 5, 3, 1 from the top.
        const QImage image = paint(kResample, QSize(3, 3), QRect(0, 0, 3, 3), picture, QRect(2, 1, 5, 5));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(QColor(image.pixel(c, r)),
                          QColor(GetRValue(pictureColour(picture, 2 + 2 * c, 1 + 2 * r)),
                                 GetGValue(pictureColour(picture, 2 + 2 * c, 1 + 2 * r)),
                                 GetBValue(pictureColour(picture, 2 + 2 * c, 1 + 2 * r))))
                    << bits << " bits at " << c << "," << r;

        // A 1 x 1 destination shows the source rectangle's bottom-left pixel.
        const QImage dot = paint(kResample, QSize(1, 1), QRect(0, 0, 1, 1), picture, QRect(2, 1, 5, 5));
        const COLORREF bottomLeft = pictureColour(picture, 2, 5);
        EXPECT_EQ(QColor(dot.pixel(0, 0)), QColor(GetRValue(bottomLeft), GetGValue(bottomLeft), GetBValue(bottomLeft)))
            << bits;
        deldib(picture);
    }
}

TEST_F(PaintDibFallback, TopHalfThroughTheBitmapIsTheTopHalf)
{
    // SrcY = H - SrcH: the top half, stretched; the bitmap path draws what the device path does.
    TDib picture = makePicture(30, 20, 24);
    const QRect src(0, 10, 30, 10);
    const QImage device = paint(kAll, QSize(45, 25), QRect(0, 0, 45, 25), picture, src);
    const QImage bitmap = paint(kBitmap, QSize(45, 25), QRect(0, 0, 45, 25), picture, src);
    EXPECT_EQ(bitmap, device);
    const COLORREF topRight = pictureColour(picture, 29, 9);
    EXPECT_EQ(QColor(bitmap.pixel(44, 24)), QColor(GetRValue(topRight), GetGValue(topRight), GetBValue(topRight)));
    const COLORREF topLeft = pictureColour(picture, 0, 0);
    EXPECT_EQ(QColor(bitmap.pixel(0, 0)), QColor(GetRValue(topLeft), GetGValue(topLeft), GetBValue(topLeft)));
    EXPECT_TRUE(notices.empty());
    deldib(picture);
}

TEST_F(PaintDibFallback, FailingBitmapCallsAreReportedAndNothingIsDrawn)
{
    TDib picture = makePicture(8, 8, 8);
    const QImage blank = paint(0, QSize(8, 8), QRect(0, 0, 0, 0), picture, QRect(0, 0, 8, 8));

    struct Case {
        int caps;
        bool unreadableHeader;
        const char* message;
    } cases[] = {
        {0, false, "Konnte Bitmap nicht erzeugen!"},                          // no bitmaps at all
        {kBitmap, true, "Das Gerät unterstützt die Funtkion setdibits nicht!"},
        {RC_BITBLT, false, "Das Gerät unterstützt die Funktion StretchBlt nicht!"},
    };
    for (const Case& c : cases) {
        notices.clear();
        // A compressed header is what SetDIBits cannot take.
        picture.BitmapInfo->bmiHeader.biCompression = c.unreadableHeader ? BI_RLE8 : BI_RGB;
        const QImage image = paint(c.caps, QSize(8, 8), QRect(0, 0, 8, 8), picture, QRect(0, 0, 8, 8));
        picture.BitmapInfo->bmiHeader.biCompression = BI_RGB;
        EXPECT_EQ(image, blank) << c.message;
        EXPECT_EQ(notices, std::vector<QString>{QString::fromUtf8(c.message)});
    }
    deldib(picture);
}

TEST_F(PaintDibFallback, AStretchThatDrawsNothingStillCountsAsDrawn)
{
    // StretchDIBits returns 0 for a header it cannot read: that is no GDI_ERROR, so no fallback
    // runs and no message appears.
    TDib picture = makePicture(8, 8, 8);
    picture.BitmapInfo->bmiHeader.biCompression = BI_RLE8;
    paint(kAll, QSize(8, 8), QRect(0, 0, 8, 8), picture, QRect(0, 0, 8, 8));
    picture.BitmapInfo->bmiHeader.biCompression = BI_RGB;
    EXPECT_TRUE(notices.empty());
    deldib(picture);
}

} // namespace
