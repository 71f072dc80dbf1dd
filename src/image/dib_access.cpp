/*
 * Thin readers of the picture record's bitmap header, each of which needs a non-null BitmapInfo.
 * The file also holds PowerOfTwo, used for colour counts, and a query of the screen's depth
 * through the GDI.
 */
#include "image/dib_access.h"

#include "platform/gdi/gdi.h"

std::int32_t DibWidth(const TDib& dib)
{
    return dib.BitmapInfo->bmiHeader.biWidth;
}

std::int32_t DibHeight(const TDib& dib)
{
    return dib.BitmapInfo->bmiHeader.biHeight;
}

std::int32_t DibBitCount(const TDib& dib)
{
    return std::int32_t(dib.BitmapInfo->bmiHeader.biBitCount);
}

std::int32_t DibColorCount(const TDib& dib)
{
    // 1, 4, 8 and 24 bits give 2, 16, 256 and 16,777,216 colours.
    return PowerOfTwo(DibBitCount(dib));
}

std::int32_t PowerOfTwo(std::int32_t n)
{
    // Doubling in unsigned arithmetic wraps as 32-bit integers do, without undefined behaviour.
    std::uint32_t result = 1;
    for (std::int32_t i = 0; i < n; ++i)
        result *= 2;
    // n of 32 or more wraps to 0, and n = 31 gives 2^31, which does not fit a positive int32.
    return std::int32_t(result);
}

std::int32_t ScreenBitsPerPixel()
{
    const gdi::HWND desktop = gdi::GetDesktopWindow();
    const gdi::HDC dc = gdi::GetDC(desktop);
    // A 1 x 1 bitmap compatible with the desktop's DC carries the screen's bits per pixel. It is
    // deleted and the DC released before the copied description is read, so no GDI object outlives
    // the call.
    const gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(dc, 1, 1);
    gdi::BITMAP description{};
    gdi::GetObject(bitmap, sizeof description, &description);
    gdi::DeleteObject(bitmap);
    gdi::ReleaseDC(desktop, dc);
    return description.bmBitsPixel;
}
