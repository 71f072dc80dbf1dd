/*
 * Sets an entry's colour in both the logical palette and the colour table, and rebuilds the
 * palette handle from the logical palette.
 */
#include "image/palette_entries.h"

#include "platform/gdi/gdi.h"

void WritePaletteEntry(TDib& dib, int k, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    gdi::PALETTEENTRY& entry = dib.LogPalette.palPalEntry[k];
    entry.peRed = red;
    entry.peGreen = green;
    entry.peBlue = blue;
    // The colour table runs on past its declared single entry.
    gdi::RGBQUAD* table = dib.BitmapInfo->bmiColors;
    gdi::RGBQUAD& quad = table[k];
    quad.rgbRed = red;
    quad.rgbGreen = green;
    quad.rgbBlue = blue;
}

void RemakePaletteHandle(TDib& dib)
{
    // A handle of 0 is not deleted.
    if (dib.PaletteHandle != 0)
        gdi::DeleteObject(dib.PaletteHandle);
    dib.PaletteHandle = gdi::CreatePalette(&dib.LogPalette);
}
