/*
 * IncreaseDepth checks that the pair of depths is an increase, asks the library for an empty
 * picture at the target depth, and runs one of three pixel loops. 1-bit sources go through
 * getpixel and setpixel with black and white values. 4- and 8-bit sources going to 24 look up each
 * index in the source palette, and 4 to 8 copies the indices unchanged. A paletted target first
 * gets its palette written entry by entry and its handle remade. Random entries come from
 * std::rand, so results follow its seed.
 */
#include "image/depth_increase.h"

#include <cstdint>
#include <cstdlib>

#include "image/palette_entries.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// A uniform value 0..255 with its two lowest bits cleared.
std::uint8_t randomChannel()
{
    // Masking with ~3 clears the two low bits: 255 becomes 252 and 6 becomes 4.
    return std::uint8_t((std::rand() % 256) & ~3);
}

void writeRandomEntry(TDib& dib, int k)
{
    // The channels are drawn in the order red, green, blue.
    const std::uint8_t red = randomChannel();
    const std::uint8_t green = randomChannel();
    const std::uint8_t blue = randomChannel();
    WritePaletteEntry(dib, k, red, green, blue);
}

// Black at 0, white at the last entry, random colours between them.
void writeBlackWhitePalette(TDib& dib, int last)
{
    // For a 4-bit target, last is 15. Converted pixels use only entries 0 and last; the random
    // entries between them fill the rest of the palette.
    WritePaletteEntry(dib, 0, 0, 0, 0);
    for (int k = 1; k < last; ++k)
        writeRandomEntry(dib, k);
    WritePaletteEntry(dib, last, 255, 255, 255);
    RemakePaletteHandle(dib);
}

// The source's 16 colours first, then random ones.
void writeExtendedPalette(TDib& dib, const TDib& source)
{
    // Entries 0..15 copy the source's palette, so the 4-bit indices copied unchanged into 8 bits
    // keep their colours.
    for (int k = 0; k < 16; ++k) {
        const gdi::PALETTEENTRY& e = source.LogPalette.palPalEntry[k];
        WritePaletteEntry(dib, k, e.peRed, e.peGreen, e.peBlue);
    }
    for (int k = 16; k < 256; ++k)
        writeRandomEntry(dib, k);
    RemakePaletteHandle(dib);
}

std::uint8_t nibble(const std::uint8_t* row, int x)
{
    // Two pixels share a byte, with the even pixel in the high nibble. x = 4 reads row[2] >> 4,
    // and x = 5 reads row[2] & 0x0F.
    return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
}

// 1 bit through getpixel and setpixel, rows from the top: index 0 becomes `black`, 1 `white`.
void convertFromOneBit(const TDib& source, TDib& out, int width, int height, std::uint32_t black,
                       std::uint32_t white, const zelbrix::Progress& progress)
{
    for (int y = 0; y < height; ++y) {
        progress(zelbrix::rowPercent(y, height));
        for (int x = 0; x < width; ++x)
            setpixel(out, x, y, getpixel(source, x, y) ? white : black);
    }
}

// 4 or 8 bits to 24 in stored order: each index becomes its logical-palette colour.
void convertToDirect(const TDib& source, TDib& out, int width, int height, int bits,
                     const zelbrix::Progress& progress)
{
    for (int r = 0; r < height; ++r) {
        progress(zelbrix::rowPercent(r, height));
        // Rows are addressed as stored, and both pictures have the same height, so stored row r
        // matches stored row r. The product is widened to 64 bits so the offset of a large picture
        // cannot overflow int.
        const std::uint8_t* in = source.Bits + std::int64_t(r) * source.BytesPerLine;
        std::uint8_t* px = out.Bits + std::int64_t(r) * out.BytesPerLine;
        for (int x = 0; x < width; ++x, px += 3) {
            const gdi::PALETTEENTRY& e = source.LogPalette.palPalEntry[bits == 8 ? in[x] : nibble(in, x)];
            // 24-bit pixels are stored blue, green, red, the reverse of the palette entry's field
            // order.
            px[0] = e.peBlue;
            px[1] = e.peGreen;
            px[2] = e.peRed;
        }
    }
}

void convertFourToEight(const TDib& source, TDib& out, int width, int height,
                        const zelbrix::Progress& progress)
{
    for (int r = 0; r < height; ++r) {
        progress(zelbrix::rowPercent(r, height));
        const std::uint8_t* in = source.Bits + std::int64_t(r) * source.BytesPerLine;
        std::uint8_t* px = out.Bits + std::int64_t(r) * out.BytesPerLine;
        for (int x = 0; x < width; ++x)
            px[x] = nibble(in, x);
    }
}

bool isIncrease(int from, int to)
{
    return (from == 1 && (to == 4 || to == 8 || to == 24)) || (from == 4 && (to == 8 || to == 24)) ||
           (from == 8 && to == 24);
}

} // namespace

TDib IncreaseDepth(TDib source, int target, const zelbrix::Progress& progress)
{
    // An empty record is returned on any early exit, so a caller can test MemHandle alone.
    TDib out{};
    // BitmapInfo must be non-null here, since the header is read before any check.
    const gdi::BITMAPINFOHEADER& h = source.BitmapInfo->bmiHeader;
    const int width = h.biWidth;
    const int height = h.biHeight;
    const int from = h.biBitCount;
    if (!isIncrease(from, target))
        return out;
    newdib(out, width, height, target, nullptr, 0);
    // When the library could not make the picture, nothing was allocated, so the empty record
    // returns without any freeing.
    if (out.MemHandle == 0)
        return out;

    if (from == 1) {
        if (target == 24) {
            // 0xFFFFFF is the 24-bit value for white and 0 for black.
            convertFromOneBit(source, out, width, height, 0, 0xFFFFFF, progress);
        } else {
            // (1 << 4) - 1 = 15 and (1 << 8) - 1 = 255, the last palette index of each depth.
            const int last = (1 << target) - 1;
            writeBlackWhitePalette(out, last);
            convertFromOneBit(source, out, width, height, 0, std::uint32_t(last), progress);
        }
    } else if (target == 24) {
        convertToDirect(source, out, width, height, from, progress);
    } else {
        writeExtendedPalette(out, source);
        convertFourToEight(source, out, width, height, progress);
    }
    return out;
}
