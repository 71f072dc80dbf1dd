// Handles, the live-object count and the screen's device context.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

TEST(GdiObjects, EveryKindIsCountedWhileAliveAndHandlesDiffer)
{
    const int before = LiveObjectCount();
    LOGPALETTE lp{PALVERSION, 2, {}};
    lp.palPalEntry[1] = {255, 255, 255, 0};
    const HDC device = CreateDeviceDC(CreateRasterDevice(4, 4, 24));
    // Palette, bitmap, pen, brush and font: five objects that DeleteObject frees.
    const HGDIOBJ made[] = {CreatePalette(&lp),
                            CreateCompatibleBitmap(device, 2, 2),
                            CreatePen(PS_DOT, 1, RGB(1, 2, 3)),
                            CreateSolidBrush(RGB(4, 5, 6)),
                            CreateFontOfHeight(12)};
    const HDC memory = CreateCompatibleDC(device);
    const HDC screen = GetDC(GetDesktopWindow());
    // Eight more: the five objects and the device, memory and screen contexts.
    EXPECT_EQ(LiveObjectCount(), before + 8);
    // Each handle must be nonzero and differ from every handle made before it.
    for (std::size_t i = 0; i < std::size(made); ++i) {
        EXPECT_NE(made[i], 0u);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(made[i], made[j]);
    }

    for (const HGDIOBJ object : made)
        EXPECT_EQ(DeleteObject(object), 1);
    EXPECT_EQ(DeleteDC(memory), 1);
    // Each context goes by its own call: DeleteDC for the ones created here, ReleaseDC for the
    // screen's.
    EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 1);
    EXPECT_EQ(DeleteDC(device), 1);
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(GdiObjects, DeletingUnknownOrDeletedHandlesDoesNothing)
{
    const HBRUSH brush = CreateSolidBrush(0);
    const int alive = LiveObjectCount();
    EXPECT_EQ(DeleteObject(brush), 1);
    // The second delete and the unknown values answer 0 and leave the count alone, so only the one
    // real deletion shows.
    EXPECT_EQ(DeleteObject(brush), 0);
    EXPECT_EQ(DeleteObject(0), 0);
    EXPECT_EQ(DeleteObject(0x7FFFFFF0), 0);
    EXPECT_EQ(LiveObjectCount(), alive - 1);

    // A device context is not an object for DeleteObject, and the screen's goes with ReleaseDC.
    const HDC screen = GetDC(GetDesktopWindow());
    // The screen's context refuses both DeleteObject and DeleteDC, and ReleaseDC works only once.
    EXPECT_EQ(DeleteObject(screen), 0);
    EXPECT_EQ(DeleteDC(screen), 0);
    EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 1);
    EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 0);
    EXPECT_EQ(LiveObjectCount(), alive - 1);
}

TEST(GdiObjects, SelectObjectReturnsWhatWasSelected)
{
    const HDC device = CreateDeviceDC(CreateRasterDevice(4, 4, 24));
    const HPEN first = CreatePen(PS_SOLID, 1, 0);
    const HPEN second = CreatePen(PS_SOLID, 1, 0);
    // The first selection hands back the pen that was in place, which is nonzero; selecting it
    // again restores it and returns the second pen.
    const HGDIOBJ stock = SelectObject(device, first);
    EXPECT_NE(stock, 0u);
    EXPECT_EQ(SelectObject(device, second), first);
    EXPECT_EQ(SelectObject(device, stock), second);

    // Bitmaps go only into memory contexts.
    const HBITMAP bitmap = CreateCompatibleBitmap(device, 3, 3);
    // Refused with 0 on a device context.
    EXPECT_EQ(SelectObject(device, bitmap), 0u);
    const HDC memory = CreateCompatibleDC(device);
    const HGDIOBJ original = SelectObject(memory, bitmap);
    EXPECT_NE(original, 0u);
    // The memory context's surface takes the size of the selected bitmap, 3 by 3.
    EXPECT_EQ(DeviceOf(memory)->size(), QSize(3, 3));
    EXPECT_EQ(SelectObject(memory, original), bitmap);

    // The default mode is BLACKONWHITE; each set answers the mode it replaced.
    EXPECT_EQ(SetStretchBltMode(device, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(device, HALFTONE), COLORONCOLOR);
    EXPECT_EQ(GetStretchBltMode(device), HALFTONE);

    for (const HGDIOBJ object : {first, second, bitmap})
        DeleteObject(object);
    DeleteDC(memory);
    DeleteDC(device);
}

// The steps by which the image core asks for the screen's depth.
int screenDepthThroughBitmap()
{
    const HWND desktop = GetDesktopWindow();
    const HDC dc = GetDC(desktop);
    // A 1 by 1 bitmap compatible with the screen carries the depth in bmBitsPixel. The bitmap and
    // the screen context are freed before returning, so the live count stays unchanged.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    DeleteObject(bitmap);
    ReleaseDC(desktop, dc);
    return info.bmBitsPixel;
}

TEST(GdiScreen, ReportsTheRealDepthOrTheOverride)
{
    const int before = LiveObjectCount();
    // With the override at 8, the screen context also reports RC_PALETTE and 96 for LOGPIXELSX.
    SetScreenBitsOverride(8);
    EXPECT_EQ(screenDepthThroughBitmap(), 8);
    const HDC screen = GetDC(GetDesktopWindow());
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 8);
    EXPECT_TRUE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    ReleaseDC(GetDesktopWindow(), screen);

    SetScreenBitsOverride(16);
    EXPECT_EQ(screenDepthThroughBitmap(), 16);

    // 0 switches the override off, and the primary screen's own depth is reported.
    SetScreenBitsOverride(0);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(screenDepthThroughBitmap(), QGuiApplication::primaryScreen()->depth());
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(GdiScreen, GetObjectDescribesABitmap)
{
    const HDC device = CreateDeviceDC(CreateRasterDevice(4, 4, 24));
    const HBITMAP bitmap = CreateCompatibleBitmap(device, 5, 3);
    BITMAP info{};
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 24);
    EXPECT_EQ(info.bmPlanes, 1);
    // 5 pixels of 3 bytes make 15 bytes, padded to 16.
    EXPECT_EQ(info.bmWidthBytes, 16); // rows of bitmaps are padded to 2 bytes
    // A size smaller than BITMAP gets nothing and answers 0.
    EXPECT_EQ(GetObject(bitmap, 4, &info), 0);
    // A zero width makes no bitmap.
    EXPECT_EQ(CreateCompatibleBitmap(device, 0, 5), 0u);
    DeleteObject(bitmap);
    DeleteDC(device);
}

} // namespace
} // namespace gdi
