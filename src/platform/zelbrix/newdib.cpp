// Making and freeing pictures.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/library_palettes.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// The colours a paletted picture starts with before a source's entries are copied over them.
const gdi::RGBQUAD* defaultColours(int bitCount)
{
    static const gdi::RGBQUAD blackWhite[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    switch (bitCount) {
    case 1: return blackWhite;
    case 4: return zelbrix::defaultPalette16().data();
    default: return zelbrix::halftonePalette().data();
    }
}

} // namespace

void newdib(TDib& out, int width, int height, int bitCount, const gdi::BITMAPINFO* paletteSource,
            int entries)
{
    // Zeroed first, so every early return leaves null Bits and MemHandle 0: a record that
    // pictureInfo rejects and deldib skips.
    std::memset(&out, 0, sizeof out);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return;
    const auto layout = zelbrix::dibLayout(width, height, bitCount);
    if (!layout)
        return;
    const zelbrix::DibMemory memory = zelbrix::allocateDib(layout->imageSize);
    if (memory.handle == 0)
        return;

    // 2, 16 or 256 colours; a 24-bit picture gets no table and no palette handle.
    const int paletteCount = bitCount == 24 ? 0 : 1 << bitCount;
    gdi::BITMAPINFOHEADER& h = memory.info->bmiHeader;
    h.biSize = sizeof(gdi::BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = gdi::WORD(bitCount);
    h.biCompression = gdi::BI_RGB;
    h.biSizeImage = gdi::DWORD(layout->imageSize);
    // biClrUsed is always the full table size, however many entries the source gives.
    h.biClrUsed = gdi::DWORD(paletteCount);

    TDib dib{};
    dib.BitmapInfo = memory.info;
    dib.MemHandle = memory.handle;
    dib.Bits = memory.bits;
    dib.BytesPerLine = layout->bytesPerLine;
    if (paletteCount > 0) {
        gdi::RGBQUAD* table = memory.info->bmiColors;
        // Defaults go in first, so a short source keeps the default tail: a 4-bit picture with
        // entries 3 has default colours 3 to 15.
        std::copy_n(defaultColours(bitCount), paletteCount, table);
        // Without a source, entries is ignored; with one, it is clamped, so a negative count
        // copies nothing and a large one stops at the table's end.
        const int taken = paletteSource ? std::clamp(entries, 0, paletteCount) : 0;
        for (int i = 0; i < taken; ++i)
            table[i] = {paletteSource->bmiColors[i].rgbBlue, paletteSource->bmiColors[i].rgbGreen,
                        paletteSource->bmiColors[i].rgbRed, 0};
        dib.HasPalette = 1;
        dib.LogPalette.palVersion = gdi::PALVERSION;
        dib.LogPalette.palNumEntries = gdi::WORD(paletteCount);
        for (int i = 0; i < paletteCount; ++i)
            dib.LogPalette.palPalEntry[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
        dib.PaletteHandle = gdi::CreatePalette(&dib.LogPalette);
        // On failure the memory is freed and out stays zeroed.
        if (dib.PaletteHandle == 0) {
            zelbrix::freeDib(memory.handle);
            return;
        }
    }
    // out is written only after every step has succeeded.
    out = dib;
}

void deldib(TDib dib)
{
    // A zeroed record, as failed calls leave, holds nothing to free.
    if (dib.MemHandle == 0)
        return;
    if (dib.PaletteHandle != 0)
        gdi::DeleteObject(dib.PaletteHandle);
    zelbrix::freeDib(dib.MemHandle);
}
