#pragma once
// Our GDI layer: palettes, device contexts and the drawing calls, under the names the drawing
// code uses. Every object and device context made here is counted while it lives, so tests can
// prove that a routine frees all it makes.
#include <memory>

#include "platform/gdi/device.h"
#include "platform/gdi/gdi_types.h"
#include "platform/rtl/scoped_setting.h"

namespace gdi {

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// Palettes.
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Nearest entry by squared distance in RGB (red, green and blue weighted alike); of equally near
// entries the lowest index wins. The colour reduction and the error diffusion share this.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
// The entries of a palette object (for tests and the devices that realise it).
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);

// Objects in general.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* out); // a bitmap fills a BITMAP

// Device contexts.
HWND GetDesktopWindow();
HDC GetDC(HWND window); // the screen's device context for the desktop window (or 0)
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Device-independent bitmaps onto devices.
// The DIB functions take 1-, 4-, 8- and 24-bit bitmaps with DIB_RGB_COLORS; ySrc counts from the
// bottom row. StretchDIBits returns GDI_ERROR without RC_STRETCHDIB, SetDIBitsToDevice 0 without
// RC_DIBTODEV; both return the scan lines otherwise, 0 when nothing could be drawn.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT scanLines, const void* bits,
              const BITMAPINFO* info, UINT usage);
// Fails (0) on a device without RC_STRETCHBLT; the source is a memory context's bitmap.
BOOL StretchBlt(HDC dest, int xDest, int yDest, int destWidth, int destHeight, HDC src, int xSrc,
                int ySrc, int srcWidth, int srcHeight, DWORD rop);

// Pens, brushes, pixels, lines, rectangles and text. Pens are PS_SOLID or PS_DOT; R2_COPYPEN is
// the one mix mode. The gaps of a dotted line and the cell behind text take the background
// colour (white unless set).
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// Liberation Sans with this character cell height in pixels (0: the default height).
HFONT CreateFontOfHeight(int height);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetROP2(HDC dc, int mode);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL TextOut(HDC dc, int x, int y, const QString& text);
BOOL GetTextExtentPoint32(HDC dc, const QString& text, SIZE* size);

// Our own: device contexts over devices, and what tests need to see and steer.
HDC CreateDeviceDC(std::shared_ptr<Device> device);
Device* DeviceOf(HDC dc);
// A raster device of 24 bits, or of 8 bits (a palette device), with the raster capabilities
// RC_STRETCHDIB | RC_DIBTODEV | RC_BITBLT | RC_STRETCHBLT unless changed.
std::shared_ptr<Device> CreateRasterDevice(int width, int height, int bitsPerPixel);
// Switches a raster device's capabilities (RC_PALETTE follows the depth), so that tests reach
// the fallbacks of the drawing code; other devices keep theirs.
void SetRasterCaps(HDC dc, int rasterCaps);
// The surface of a raster device as a picture, for tests and for showing it in a widget.
QImage RasterImage(HDC dc);
int LiveObjectCount();
// Tests can give the layer a screen of another depth; 0 asks the real screen again (24 bits
// when there is none).
void SetScreenBitsOverride(int bitsPerPixel);
using ScreenBitsOverrideScope = rtl::ScopedSetting<SetScreenBitsOverride>;

} // namespace gdi
