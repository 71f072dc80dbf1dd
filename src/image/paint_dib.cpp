#include "image/paint_dib.h"

#include "image/dib_access.h"
#include "image/paint_dib_clip.h"
#include "image/paint_dib_resample.h"
#include "platform/gdi/gdi.h"
#include "platform/messages/user_notice.h"
#include "platform/rtl/rounding.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

std::int32_t roundedScale(std::int64_t a, std::int64_t b, std::int32_t divisor)
{
    return std::int32_t(rtl::Round(static_cast<long double>(a * b) / divisor));
}

void tell(const char* text)
{
    msg::notifyUser(QString::fromUtf8(text));
}

// A halftoned copy for a palette screen: at the destination's scale when the destination is
// smaller in either direction (then drawn one to one), else unscaled and stretched. A copy the
// library could not make is not drawn.
void paintHalftoned(gdi::HDC DC, const PaintRects& r, const TDib& Image, gdi::DWORD Rop)
{
    const std::int32_t W = DibWidth(Image);
    const std::int32_t H = DibHeight(Image);
    const bool reduced = r.DestW < r.SrcW || r.DestH < r.SrcH;
    TDib copy;
    if (reduced)
        DIBHalftoneDIBXY(copy, Image, roundedScale(W, r.DestW, r.SrcW),
                         roundedScale(H, r.DestH, r.SrcH));
    else
        DIBHalftoneDIB(copy, Image);
    if (!copy.Bits)
        return;

    const gdi::HPALETTE previous = gdi::SelectPalette(DC, copy.PaletteHandle, 0);
    gdi::RealizePalette(DC);
    if (reduced)
        gdi::StretchDIBits(DC, r.DestX, r.DestY, r.DestW, r.DestH,
                           roundedScale(DibWidth(copy), r.SrcX, W),
                           roundedScale(DibHeight(copy), r.SrcY, H), r.DestW, r.DestH, copy.Bits,
                           copy.BitmapInfo, gdi::DIB_RGB_COLORS, Rop);
    else
        gdi::StretchDIBits(DC, r.DestX, r.DestY, r.DestW, r.DestH, r.SrcX, r.SrcY, r.SrcW, r.SrcH,
                           copy.Bits, copy.BitmapInfo, gdi::DIB_RGB_COLORS, Rop);
    gdi::SelectPalette(DC, previous, 0);
    deldib(copy);
}

// For a device that takes bitmaps unstretched only: a copy at the destination's size. False
// when the device refused it (or the copy could not be made).
bool paintResampled(gdi::HDC DC, const PaintRects& r, const TDib& Image)
{
    const std::int32_t bits = DibBitCount(Image);
    const int entries = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    TDib temp;
    newdib(temp, r.DestW, r.DestH, bits, Image.BitmapInfo, entries);
    if (!temp.Bits)
        return false;
    ResampleDibRect(Image, r.SrcX, r.SrcY, r.SrcW, r.SrcH, temp);
    const int lines = gdi::SetDIBitsToDevice(DC, r.DestX, r.DestY, r.DestW, r.DestH, 0, 0, 0,
                                             r.DestH, temp.Bits, temp.BitmapInfo,
                                             gdi::DIB_RGB_COLORS);
    deldib(temp);
    return lines != 0;
}

// The last resort: the whole picture into a bitmap compatible with the device, stretched from
// a memory context; each failing call is reported.
void paintThroughBitmap(gdi::HDC DC, const PaintRects& r, const TDib& Image, gdi::DWORD Rop)
{
    const std::int32_t W = DibWidth(Image);
    const std::int32_t H = DibHeight(Image);
    const gdi::HBITMAP bitmap = gdi::CreateCompatibleBitmap(DC, W, H);
    if (!bitmap) {
        tell("Konnte Bitmap nicht erzeugen!");
        return;
    }
    const gdi::HDC memory = gdi::CreateCompatibleDC(DC);
    if (gdi::SetDIBits(DC, bitmap, 0, gdi::UINT(H), Image.Bits, Image.BitmapInfo,
                       gdi::DIB_RGB_COLORS) == 0) {
        tell("Das Gerät unterstützt die Funtkion setdibits nicht!");
    } else {
        const gdi::HGDIOBJ replaced = gdi::SelectObject(memory, bitmap);
        // The bitmap's rows count from the top.
        if (!gdi::StretchBlt(DC, r.DestX, r.DestY, r.DestW, r.DestH, memory, r.SrcX,
                             H - r.SrcY - r.SrcH, r.SrcW, r.SrcH, Rop))
            tell("Das Gerät unterstützt die Funktion StretchBlt nicht!");
        gdi::SelectObject(memory, replaced);
    }
    gdi::DeleteDC(memory);
    gdi::DeleteObject(bitmap);
}

void paintOnDevice(gdi::HDC DC, const PaintRects& r, const TDib& Image, gdi::DWORD Rop)
{
    const int caps = gdi::GetDeviceCaps(DC, gdi::RASTERCAPS);
    // Any result but GDI_ERROR, 0 included, counts as drawn.
    if ((caps & gdi::RC_STRETCHDIB)
        && gdi::StretchDIBits(DC, r.DestX, r.DestY, r.DestW, r.DestH, r.SrcX, r.SrcY, r.SrcW,
                              r.SrcH, Image.Bits, Image.BitmapInfo, gdi::DIB_RGB_COLORS, Rop)
               != gdi::GDI_ERROR)
        return;
    if ((caps & gdi::RC_DIBTODEV) && paintResampled(DC, r, Image))
        return;
    paintThroughBitmap(DC, r, Image, Rop);
}

} // namespace

void PaintDib(gdi::HDC DC, std::int32_t DestX, std::int32_t DestY, std::int32_t DestW,
              std::int32_t DestH, const TDib& Image, std::int32_t SrcX, std::int32_t SrcY,
              std::int32_t SrcW, std::int32_t SrcH, bool Halftone, gdi::DWORD Rop)
{
    PaintRects r{DestX, DestY, DestW, DestH, SrcX, SrcY, SrcW, SrcH};
    if (!ClipPaintRects(r, DibWidth(Image), DibHeight(Image)))
        return;

    const bool paletted = Image.HasPalette == 1;
    gdi::HPALETTE previous = 0;
    if (paletted) {
        previous = gdi::SelectPalette(DC, Image.PaletteHandle, 0);
        gdi::RealizePalette(DC);
    }
    gdi::SetStretchBltMode(DC, gdi::COLORONCOLOR);

    if (DibBitCount(Image) == 24 && ScreenBitsPerPixel() <= 8 && Halftone)
        paintHalftoned(DC, r, Image, Rop);
    else
        paintOnDevice(DC, r, Image, Rop);

    if (paletted)
        gdi::SelectPalette(DC, previous, 0);
}
