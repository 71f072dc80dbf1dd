/*
 * Fills a target picture from a source rectangle by nearest-neighbour sampling. A column table is
 * built once, then each target row picks its source row by the same rule and copies pixels by the
 * source's depth: bytes for 24 and 8 bits, unpacked nibbles ORed in for 4 bits, and getpixel with
 * setpixel for 1 bit.
 */
#include "image/paint_dib_resample.h"

#include <vector>

#include "image/dib_access.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// first + (count - 1) * i div (n - 1); every i takes `first` when n is 1.
std::int32_t sampled(std::int32_t first, std::int32_t count, std::int32_t i, std::int32_t n)
{
    // Spreads n samples evenly from first to first + count - 1, with the product in 64 bits; for
    // first 10, count 5 and n 3, i = 0, 1, 2 give 10, 12 and 14.
    return n == 1 ? first : first + std::int32_t(std::int64_t(count - 1) * i / (n - 1));
}

} // namespace

void ResampleDibRect(const TDib& source, std::int32_t SrcX, std::int32_t SrcY, std::int32_t SrcW,
                     std::int32_t SrcH, TDib& target)
{
    const std::int32_t destW = DibWidth(target);
    const std::int32_t destH = DibHeight(target);
    const std::int32_t height = DibHeight(source);
    const std::int32_t bits = DibBitCount(source);
    // Every row samples the same columns, so they are worked out once.
    std::vector<std::int32_t> columns(destW);
    for (std::int32_t c = 0; c < destW; ++c)
        columns[c] = sampled(SrcX, SrcW, c, destW);

    for (std::int32_t r = 0; r < destH; ++r) {
        const std::int32_t sy = sampled(SrcY, SrcH, r, destH);
        const std::uint8_t* in = source.Bits + std::int64_t(sy) * source.BytesPerLine;
        std::uint8_t* out = target.Bits + std::int64_t(r) * target.BytesPerLine;
        switch (bits) {
        case 24:
            for (std::int32_t c = 0; c < destW; ++c) {
                const std::uint8_t* p = in + 3 * std::int64_t(columns[c]);
                out[3 * c] = p[0];
                out[3 * c + 1] = p[1];
                out[3 * c + 2] = p[2];
            }
            break;
        case 8:
            for (std::int32_t c = 0; c < destW; ++c)
                out[c] = in[columns[c]];
            break;
        case 4:
            // ORed into the nibble: the target's pixels start at 0.
            for (std::int32_t c = 0; c < destW; ++c) {
                const std::int32_t sx = columns[c];
                // An even column is the high nibble of its byte; column 5 is in[2] & 0x0F.
                const std::uint8_t nibble = sx % 2 == 0 ? in[sx / 2] >> 4 : in[sx / 2] & 0x0F;
                out[c / 2] |= c % 2 == 0 ? std::uint8_t(nibble << 4) : nibble;
            }
            break;
        case 1:
            // getpixel and setpixel count rows from the top.
            for (std::int32_t c = 0; c < destW; ++c)
                setpixel(target, c, destH - 1 - r, getpixel(source, columns[c], height - 1 - sy));
            break;
        default:
            break; // other depths: the target stays as newdib made it
        }
    }
}
