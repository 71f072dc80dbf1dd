// Device contexts: over devices, in memory over bitmaps, and the screen's.
#include <QGuiApplication>
#include <QScreen>

#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster_device.h"

namespace gdi {

namespace {

// The one window handle GetDesktopWindow hands out; GetDC accepts only this or 0.
constexpr HWND kDesktopWindow = 0x10;
// Zero or less means no override; SetScreenBitsOverride sets it, and tests can scope it with
// ScreenBitsOverrideScope.
int screenBitsOverride = 0;

// Picks the depth in a fixed order: the override first, then the primary screen when a GUI
// application with a screen exists, and 24 otherwise. A test without a QGuiApplication therefore
// never touches the screen.
int screenBits()
{
    if (screenBitsOverride > 0)
        return screenBitsOverride;
    if (qGuiApp && QGuiApplication::primaryScreen())
        return QGuiApplication::primaryScreen()->depth();
    return 24;
}

// Bitmaps of our layer are RGB32 surfaces; this caps one at 1 GiB, as pictures are capped.
constexpr std::int64_t kMaxBitmapBytes = std::int64_t(1) << 30;

} // namespace

HWND GetDesktopWindow()
{
    return kDesktopWindow;
}

HDC GetDC(HWND window)
{
    if (window != kDesktopWindow && window != 0)
        return 0; // windows draw through their paint boxes, not through GetDC
    // The desktop itself belongs to the window system: what is drawn on this context lands on an
    // empty surface; its capabilities are the screen's.
    return objects::add(objects::newDc(objects::Dc::Kind::Screen,
                                       std::make_shared<RasterDevice>(0, 0, screenBits())));
}

// Only screen contexts are released here; DeleteDC refuses them, so each kind of context has
// exactly one function that frees it.
int ReleaseDC(HWND window, HDC dc)
{
    (void)window;
    const objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || d->kind != objects::Dc::Kind::Screen)
        return 0;
    objects::remove(dc);
    return 1;
}

void SetScreenBitsOverride(int bitsPerPixel)
{
    screenBitsOverride = bitsPerPixel;
}

// Makes a memory context with no device of its own, so DeviceOf and GetDeviceCaps give nullptr and
// 0 for it. It fails only for a nonzero handle that is not a context.
HDC CreateCompatibleDC(HDC dc)
{
    if (dc != 0 && !objects::find<objects::Dc>(dc))
        return 0;
    return objects::add(objects::newDc(objects::Dc::Kind::Memory, nullptr));
}

BOOL DeleteDC(HDC dc)
{
    const objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || d->kind == objects::Dc::Kind::Screen)
        return 0;
    objects::remove(dc);
    return 1;
}

HDC CreateDeviceDC(std::shared_ptr<Device> device)
{
    if (!device)
        return 0;
    return objects::add(objects::newDc(objects::Dc::Kind::Device, std::move(device)));
}

Device* DeviceOf(HDC dc)
{
    const objects::Dc* d = objects::find<objects::Dc>(dc);
    return d ? d->device.get() : nullptr;
}

int GetDeviceCaps(HDC dc, int index)
{
    const Device* device = DeviceOf(dc);
    return device ? device->caps(index) : 0;
}

// Returns the previous mode. For an unknown context, or a mode outside BLACKONWHITE..HALFTONE, it
// returns 0 and the stored mode stays as it was.
int SetStretchBltMode(HDC dc, int mode)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    const int previous = d->stretchMode;
    d->stretchMode = mode;
    return previous;
}

int GetStretchBltMode(HDC dc)
{
    const objects::Dc* d = objects::find<objects::Dc>(dc);
    return d ? d->stretchMode : 0;
}

// The bitmap takes the device's depth, so a context over an 8-bit device yields an 8-bit surface.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    const Device* device = DeviceOf(dc);
    if (!device || width <= 0 || height <= 0 || !(device->caps(RASTERCAPS) & RC_BITBLT))
        return 0;
    // The size is counted as 4 bytes per pixel in 64 bits, so the product cannot overflow. For
    // example, 16384 x 16384 is exactly 1 GiB and passes, while 16385 x 16384 is refused.
    if (std::int64_t(width) * height * 4 > kMaxBitmapBytes)
        return 0;
    const int bits = device->caps(BITSPIXEL);
    auto surface = std::make_shared<RasterDevice>(width, height, bits);
    // A surface reporting itself invalid is dropped before any handle is made, so no object is
    // added to the count.
    if (!surface->isValid())
        return 0;
    return objects::add(objects::Bitmap{width, height, bits, std::move(surface)});
}

std::shared_ptr<Device> CreateRasterDevice(int width, int height, int bitsPerPixel)
{
    return std::make_shared<RasterDevice>(width, height, bitsPerPixel);
}

void SetRasterCaps(HDC dc, int rasterCaps)
{
    // Only raster devices take new capabilities; for any other device, or an unknown handle, this
    // does nothing.
    if (auto* raster = dynamic_cast<RasterDevice*>(DeviceOf(dc)))
        raster->setRasterCaps(rasterCaps);
}

QImage RasterImage(HDC dc)
{
    // A non-raster device or an unknown handle gives a null picture.
    if (const auto* raster = dynamic_cast<const RasterDevice*>(DeviceOf(dc)))
        return raster->image();
    return QImage();
}

} // namespace gdi
