// The drawing routine on raster devices: clipping seen on the device, palettes, the halftone
// path on an 8-bit screen against the device path, and that everything made is freed.
#include <QRect>
#include <gtest/gtest.h>

#include "image/paint_dib.h"
#include "image/paint_dib_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/messages/user_notice.h"

namespace {

using namespace gdi;
using paint_test::makePicture;
using paint_test::pictureColour;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A raster device context that goes with its scope.
struct Surface {
    Surface(int width, int height, int bits = 24) : dc(CreateDeviceDC(CreateRasterDevice(width, height, bits))) {}
    ~Surface() { DeleteDC(dc); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    QImage image() const { return RasterImage(dc); }
    HDC dc;
};

struct Picture {
    Picture(int width, int height, int bits) : dib(makePicture(width, height, bits)) {}
    ~Picture() { deldib(dib); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    TDib dib;
};

class PaintDibTest : public ::testing::Test {
protected:
    // PaintDib, checking that it leaves no object behind. src is (SrcX, SrcY from the bottom,
    // SrcW, SrcH).
    void paint(HDC dc, const QRect& dest, const TDib& image, const QRect& src, bool halftone = false)
    {
        const int before = LiveObjectCount();
        PaintDib(dc, dest.x(), dest.y(), dest.width(), dest.height(), image, src.x(), src.y(),
                 src.width(), src.height(), halftone, SRCCOPY);
        EXPECT_EQ(LiveObjectCount(), before);
    }

    std::vector<QString> messages;
    ScreenBitsOverrideScope screenBits{24};
    msg::NoticeSinkScope recordedNotices{[this](const QString& text) { messages.push_back(text); }};
};

bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST_F(PaintDibTest, WholePictureOneToOneAtEveryDepth)
{
    for (const int bits : {1, 4, 8, 24}) {
        Picture picture(23, 9, bits);
        Surface surface(30, 12);
        paint(surface.dc, QRect(2, 1, 23, 9), picture.dib, QRect(0, 0, 23, 9));
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 23; ++x)
                ASSERT_EQ(GetPixel(surface.dc, 2 + x, 1 + y), pictureColour(picture.dib, x, y))
                    << bits << " bits at " << x << "," << y;
        EXPECT_EQ(GetPixel(surface.dc, 25, 1), kWhite);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PaintDibTest, ClippedSourcesLandInTheShrunkDestination)
{
    Picture picture(100, 80, 24);
    {
        // Columns 90 to 99 into (0, 0, 100, 160): each column twice as wide.
        Surface surface(200, 160);
        paint(surface.dc, QRect(0, 0, 200, 160), picture.dib, QRect(90, 0, 20, 80));
        EXPECT_EQ(GetPixel(surface.dc, 0, 0), pictureColour(picture.dib, 90, 0));
        EXPECT_EQ(GetPixel(surface.dc, 99, 159), pictureColour(picture.dib, 99, 79));
        EXPECT_EQ(GetPixel(surface.dc, 100, 0), kWhite);
    }
    {
        // Columns 0 to 9 into (100, 0, 100, 160).
        Surface surface(200, 160);
        paint(surface.dc, QRect(0, 0, 200, 160), picture.dib, QRect(-10, 0, 20, 80));
        EXPECT_EQ(GetPixel(surface.dc, 99, 0), kWhite);
        EXPECT_EQ(GetPixel(surface.dc, 100, 0), pictureColour(picture.dib, 0, 0));
        EXPECT_EQ(GetPixel(surface.dc, 199, 159), pictureColour(picture.dib, 9, 79));
    }
    {
        // Rows 60 to 79 from the bottom (0 to 19 from the top) into (0, 20, 100, 20).
        Surface surface(100, 40);
        paint(surface.dc, QRect(0, 0, 100, 40), picture.dib, QRect(0, 60, 100, 40));
        EXPECT_EQ(GetPixel(surface.dc, 0, 19), kWhite);
        EXPECT_EQ(GetPixel(surface.dc, 0, 20), pictureColour(picture.dib, 0, 0));
        EXPECT_EQ(GetPixel(surface.dc, 99, 39), pictureColour(picture.dib, 99, 19));
    }
    {
        // Rows 0 to 19 from the bottom (60 to 79 from the top) into (0, 0, 100, 20).
        Surface surface(100, 40);
        paint(surface.dc, QRect(0, 0, 100, 40), picture.dib, QRect(0, -20, 100, 40));
        EXPECT_EQ(GetPixel(surface.dc, 0, 0), pictureColour(picture.dib, 0, 60));
        EXPECT_EQ(GetPixel(surface.dc, 99, 19), pictureColour(picture.dib, 99, 79));
        EXPECT_EQ(GetPixel(surface.dc, 0, 20), kWhite);
    }
}

TEST_F(PaintDibTest, DegenerateAndOutsideRectanglesDrawAndSelectNothing)
{
    Picture picture(100, 80, 8);
    const QRect nothing[][2] = {
        {QRect(0, 0, 50, 50), QRect(0, 0, 0, 80)},    // source width 0
        {QRect(0, 0, 50, 50), QRect(100, 0, 20, 80)}, // wholly right of the picture
        {QRect(0, 0, 50, 50), QRect(0, 80, 20, 20)},  // wholly above it
        {QRect(0, 0, 0, 50), QRect(0, 0, 100, 80)},   // destination width 0
        {QRect(0, 0, 50, -3), QRect(0, 0, 100, 80)},  // negative destination height
    };
    for (const auto& [dest, src] : nothing) {
        Surface surface(50, 50, 8);
        SetRasterCaps(surface.dc, 0); // a fallback would show a message
        paint(surface.dc, dest, picture.dib, src);
        EXPECT_TRUE(allWhite(surface.image()));
        EXPECT_EQ(GetStretchBltMode(surface.dc), BLACKONWHITE);
        const HPALETTE stock = SelectPalette(surface.dc, picture.dib.PaletteHandle, 0);
        EXPECT_NE(stock, picture.dib.PaletteHandle);
        SelectPalette(surface.dc, stock, 0);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PaintDibTest, PaletteIsRealisedForTheDrawAndThePreviousOneSelectedAgain)
{
    Picture picture(16, 16, 8);
    Surface surface(16, 16, 8);
    LOGPALETTE lp{PALVERSION, 1, {}};
    const HPALETTE mine = CreatePalette(&lp);
    SelectPalette(surface.dc, mine, 0);

    paint(surface.dc, QRect(0, 0, 16, 16), picture.dib, QRect(0, 0, 16, 16));
    // The 8-bit device shows the picture's own colours: its palette was realised.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(GetPixel(surface.dc, x, y), pictureColour(picture.dib, x, y));
    EXPECT_EQ(GetStretchBltMode(surface.dc), COLORONCOLOR);
    EXPECT_EQ(SelectPalette(surface.dc, mine, 0), mine);
    DeleteObject(mine);
}

TEST_F(PaintDibTest, AChangedPaletteShowsAtTheNextPaint)
{
    // Colour table and logical palette changed together, the handle made again: an 8-bit
    // device realises the new colours.
    Picture picture(4, 4, 8);
    Surface surface(4, 4, 8);
    const int index = int(getpixel(picture.dib, 1, 1));
    picture.dib.BitmapInfo->bmiColors[index] = {10, 20, 30, 0};
    picture.dib.LogPalette.palPalEntry[index] = {30, 20, 10, 0};
    DeleteObject(picture.dib.PaletteHandle);
    picture.dib.PaletteHandle = CreatePalette(&picture.dib.LogPalette);
    paint(surface.dc, QRect(0, 0, 4, 4), picture.dib, QRect(0, 0, 4, 4));
    EXPECT_EQ(GetPixel(surface.dc, 1, 1), RGB(30, 20, 10));
}

// What a halftoned copy looks like drawn one to one: the reference for the halftone path.
QImage halftonedReference(const TDib& picture, int width, int height, const QRect& copySrc,
                          const QSize& surface, const QPoint& at)
{
    TDib copy;
    DIBHalftoneDIBXY(copy, picture, width, height);
    Surface reference(surface.width(), surface.height());
    StretchDIBits(reference.dc, at.x(), at.y(), copySrc.width(), copySrc.height(), copySrc.x(),
                  copySrc.y(), copySrc.width(), copySrc.height(), copy.Bits, copy.BitmapInfo,
                  DIB_RGB_COLORS, SRCCOPY);
    deldib(copy);
    return reference.image();
}

QImage devicePathReference(const TDib& picture, const QRect& dest, const QRect& src, const QSize& surface)
{
    Surface reference(surface.width(), surface.height());
    StretchDIBits(reference.dc, dest.x(), dest.y(), dest.width(), dest.height(), src.x(), src.y(),
                  src.width(), src.height(), picture.Bits, picture.BitmapInfo, DIB_RGB_COLORS,
                  SRCCOPY);
    return reference.image();
}

TEST_F(PaintDibTest, HalfSizeOnAnEightBitScreenDrawsAHalftonedCopyOneToOne)
{
    Picture picture(101, 61, 24);
    const QSize size(60, 40);
    const QRect dest(3, 2, 50, 30);
    const QRect whole(0, 0, 101, 61);
    // The copy is Round(101 * 50 / 101) x Round(61 * 30 / 61) = 50 x 30, drawn from (0, 0).
    const QImage halftoned = halftonedReference(picture.dib, 50, 30, QRect(0, 0, 50, 30), size, dest.topLeft());
    const QImage direct = devicePathReference(picture.dib, dest, whole, size);
    ASSERT_NE(halftoned, direct);

    SetScreenBitsOverride(8);
    Surface screen(size.width(), size.height());
    paint(screen.dc, dest, picture.dib, whole, true);
    EXPECT_EQ(screen.image(), halftoned);

    // Printing (Halftone clear) takes the device path even on an 8-bit screen...
    Surface printed(size.width(), size.height());
    paint(printed.dc, dest, picture.dib, whole, false);
    EXPECT_EQ(printed.image(), direct);

    // ...and so does a view on a 16-bit screen.
    SetScreenBitsOverride(16);
    Surface deep(size.width(), size.height());
    paint(deep.dc, dest, picture.dib, whole, true);
    EXPECT_EQ(deep.image(), direct);
}

TEST_F(PaintDibTest, HalftonedCopyOfAPartIsMadeAtTheDestinationScale)
{
    // Source (20, 10 from the bottom, 40 x 30) into 20 x 15: the copy is Round(101 * 20 / 40) =
    // Round(50.5) = 50 by Round(61 * 15 / 30) = Round(30.5) = 30 pixels, halves to even, and
    // is drawn from (Round(50 * 20 / 101), Round(30 * 10 / 61)) = (10, 5).
    Picture picture(101, 61, 24);
    const QSize size(30, 20);
    const QRect dest(4, 3, 20, 15);
    SetScreenBitsOverride(8);
    Surface screen(size.width(), size.height());
    paint(screen.dc, dest, picture.dib, QRect(20, 10, 40, 30), true);
    EXPECT_EQ(screen.image(), halftonedReference(picture.dib, 50, 30, QRect(10, 5, 20, 15), size, dest.topLeft()));
}

TEST_F(PaintDibTest, EnlargedOnAnEightBitScreenStretchesAnUnscaledHalftonedCopy)
{
    Picture picture(20, 10, 24);
    SetScreenBitsOverride(8);
    Surface screen(50, 30);
    paint(screen.dc, QRect(0, 0, 50, 30), picture.dib, QRect(0, 0, 20, 10), true);

    TDib copy;
    DIBHalftoneDIB(copy, picture.dib);
    ASSERT_EQ(copy.BitmapInfo->bmiHeader.biWidth, 20);
    Surface reference(50, 30);
    StretchDIBits(reference.dc, 0, 0, 50, 30, 0, 0, 20, 10, copy.Bits, copy.BitmapInfo,
                  DIB_RGB_COLORS, SRCCOPY);
    deldib(copy);
    EXPECT_EQ(screen.image(), reference.image());
}

TEST_F(PaintDibTest, PalettedPicturesNeverTakeTheHalftonePath)
{
    Picture picture(30, 20, 8);
    SetScreenBitsOverride(8);
    Surface screen(15, 10);
    paint(screen.dc, QRect(0, 0, 15, 10), picture.dib, QRect(0, 0, 30, 20), true);
    EXPECT_EQ(screen.image(), devicePathReference(picture.dib, QRect(0, 0, 15, 10), QRect(0, 0, 30, 20), QSize(15, 10)));
}

} // namespace
