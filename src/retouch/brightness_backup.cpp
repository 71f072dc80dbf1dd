/*
 * Keeps a copy of a picture's stored pixels and palette so the picture can be put back: MakeBackup
 * builds a twin and copies its bytes, and RestoreFromBackup copies them back.
 */
#include "retouch/brightness_backup.h"

#include <cstring>

#include "image/palette_entries.h"
#include "retouch/brightness_channels.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

std::size_t pixelBytes(const TDib& dib)
{
    // Stride times row count, so the padding bytes at the end of each row are copied too.
    return std::size_t(dib.BytesPerLine) * std::size_t(dib.BitmapInfo->bmiHeader.biHeight);
}

} // namespace

TDib MakeBackup(const TDib& picture)
{
    const gdi::BITMAPINFOHEADER& h = picture.BitmapInfo->bmiHeader;
    TDib backup{};
    newdib(backup, h.biWidth, h.biHeight, h.biBitCount, picture.BitmapInfo, PaletteEntryCount(picture));
    // When allocation fails, Bits stays null and the backup comes back without pixels.
    if (backup.Bits)
        std::memcpy(backup.Bits, picture.Bits, pixelBytes(picture));
    return backup;
}

void RestoreFromBackup(TDib& picture, const TDib& backup)
{
    std::memcpy(picture.Bits, backup.Bits, pixelBytes(picture));
    if (!picture.HasPalette)
        return;
    picture.LogPalette = backup.LogPalette;
    const int entries = PaletteEntryCount(picture);
    // Each entry goes through WritePaletteEntry so that the colour table matches the restored
    // logical palette before the palette handle is made again.
    for (int i = 0; i < entries; ++i) {
        const gdi::PALETTEENTRY& e = picture.LogPalette.palPalEntry[i];
        WritePaletteEntry(picture, i, e.peRed, e.peGreen, e.peBlue);
    }
    RemakePaletteHandle(picture);
}
