/*
 * Reduces the pixels of one bitmap into another of fewer bits, without error diffusion. The two
 * threshold rules share one row walker that reads and writes each pixel through getpixel and
 * setpixel. The nearest-entry fill and the ordered dither instead address each row's bytes
 * directly, from Bits and BytesPerLine. Each rule reports progress before each row.
 */
#include "image/reduction_pixels.h"

#include <array>
#include <cstdint>

#include "image/dib_access.h"
#include "image/httables.h"
#include "image/nearest_entry.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Rows from the top through getpixel and setpixel: `bit` maps a source value to 0 or 1.
template <class Bit>
void thresholdRows(TDib source, TDib target, const zelbrix::Progress& progress, Bit bit)
{
    const int width = DibWidth(source);
    const int height = DibHeight(source);
    for (int y = 0; y < height; ++y) {
        progress(zelbrix::rowPercent(y, height));
        for (int x = 0; x < width; ++x)
            setpixel(target, x, y, bit(getpixel(source, x, y)) ? 1u : 0u);
    }
}

} // namespace

void MeanThreshold(TDib source, TDib target, const zelbrix::Progress& progress)
{
    thresholdRows(source, target, progress, [](std::uint32_t c) {
        // The low three bytes are averaged with truncating division: 0x808080 gives (128 + 128 +
        // 128) / 3 = 128, so 1, while 0x7F7F7F gives 127, so 0.
        return ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3 >= 128;
    });
}

void WeightedThreshold(TDib source, TDib target, const zelbrix::Progress& progress)
{
    const gdi::PALETTEENTRY* palette = source.LogPalette.palPalEntry;
    thresholdRows(source, target, progress, [palette](std::uint32_t i) {
        // Only the low byte of the value picks the palette entry. Grey 128 gives (30 + 59 + 11) x
        // 128 / 100 = 128, so 1.
        const gdi::PALETTEENTRY& e = palette[i & 0xFF];
        return (30 * e.peRed + 59 * e.peGreen + 11 * e.peBlue) / 100 >= 128;
    });
}

bool NearestEntryFill(TDib source, TDib target, const zelbrix::Progress& progress)
{
    NearestEntry nearest(target.PaletteHandle);
    if (!nearest.Valid())
        return false;
    const int width = DibWidth(source);
    const int height = DibHeight(source);
    const bool direct = DibBitCount(source) == 24;
    const bool fourBits = DibBitCount(target) == 4;
    // A paletted source has at most 256 colours: each index is searched once.
    std::array<std::uint8_t, 256> ofIndex{};
    if (!direct)
        for (int i = 0; i < 256; ++i) {
            const gdi::PALETTEENTRY& e = source.LogPalette.palPalEntry[i];
            ofIndex[std::size_t(i)] = std::uint8_t(nearest(e.peRed, e.peGreen, e.peBlue));
        }
    for (int r = 0; r < height; ++r) {
        progress(zelbrix::rowPercent(r, height));
        // The row offset is computed in 64 bits, so a large row times BytesPerLine cannot overflow
        // int.
        const std::uint8_t* in = source.Bits + std::int64_t(r) * source.BytesPerLine;
        std::uint8_t* out = target.Bits + std::int64_t(r) * target.BytesPerLine;
        for (int x = 0; x < width; ++x) {
            // A 24-bit pixel's bytes lie as blue, green, red, so bytes 2, 1 and 0 give the red,
            // green and blue that nearest takes.
            const std::uint8_t i = direct ? std::uint8_t(nearest(in[3 * x + 2], in[3 * x + 1], in[3 * x])) : ofIndex[in[x]];
            // For 4 bits, two pixels share a byte: an even x goes in the high half and an odd x in
            // the low half, and the mask keeps the other half. For example, x = 5 writes the low
            // half of byte 2.
            if (!fourBits)
                out[x] = i;
            else if (x & 1)
                out[x >> 1] = std::uint8_t((out[x >> 1] & 0xF0) | i);
            else
                out[x >> 1] = std::uint8_t((out[x >> 1] & 0x0F) | (i << 4));
        }
    }
    return true;
}

void OrderedDitherFill(TDib source, TDib target, const zelbrix::Progress& progress)
{
    const int width = DibWidth(source);
    const int height = DibHeight(source);
    for (int r = 0; r < height; ++r) {
        progress(zelbrix::rowPercent(r, height));
        const std::uint8_t* in = source.Bits + std::int64_t(r) * source.BytesPerLine;
        std::uint8_t* out = target.Bits + std::int64_t(r) * target.BytesPerLine;
        for (int x = 0; x < width; ++x)
            out[x] = OrderedDitherIndex(in[3 * x + 2], in[3 * x + 1], in[3 * x], x, r);
    }
}
