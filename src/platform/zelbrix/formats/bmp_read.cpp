// Reading bitmap files: the header step (bmp_header.cpp), then the pixels.
#include <bit>
#include <cstring>

#include "platform/zelbrix/formats/bmp_format.h"
#include "platform/zelbrix/formats/bmp_header.h"
#include "platform/zelbrix/formats/bmp_rle.h"

namespace zelbrix::bmp {

namespace {

// One colour channel under a bit mask, scaled to 8 bits.
struct Channel {
    // shift is the position of the mask's lowest set bit, and max is the mask moved down to bit 0.
    int shift = 0;
    std::uint64_t max = 0;

    explicit Channel(std::uint32_t mask)
    {
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        max = mask >> shift;
    }
    std::uint8_t operator()(std::uint32_t v) const
    {
        if (max == 0)
            return 0;
        // Scales 0..max to 0..255 with rounding. With mask 0x001F, the value 16 gives (16 * 255 +
        // 15) / 31 = 132.
        return std::uint8_t(((v >> shift & max) * 255 + max / 2) / max);
    }
};

bool readDirect(const BmpHeader& h, std::span<const std::uint8_t> file, DecodeTarget& target)
{
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
    const int bytesPerPixel = h.bitCount / 8;
    for (int r = 0; r < h.height; ++r) {
        target.progress(rowPercent(r, h.height));
        // File rows run bottom-up unless the header says top-down: with height 10, file row 0
        // becomes picture row 9.
        const int y = h.topDown ? r : h.height - 1 - r;
        const std::uint8_t* src = file.data() + h.pixelOffset + std::size_t(r) * std::size_t(h.fileStride);
        std::uint8_t* dst = target.row(y);
        if (h.bitCount == 24) {
            // Stored 24-bit pixels are already in the target's blue, green, red order, so the row
            // is copied as it is.
            std::memcpy(dst, src, std::size_t(h.width) * 3);
            continue;
        }
        for (int x = 0; x < h.width; ++x, src += bytesPerPixel, dst += 3) {
            // Pixels are little-endian: two bytes at 16 bits, four at 32.
            std::uint32_t v = std::uint32_t(src[0]) | (std::uint32_t(src[1]) << 8);
            if (bytesPerPixel == 4)
                v |= (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[3]) << 24);
            dst[0] = blue(v);
            dst[1] = green(v);
            dst[2] = red(v);
        }
    }
    return true;
}

bool readPaletted(const BmpHeader& h, std::span<const std::uint8_t> file, DecodeTarget& target)
{
    // Only the row's used bytes are copied, not its padding: width 5 at 4 bits gives (20 + 7) / 8
    // = 3 bytes.
    const std::size_t rowBytes = (std::size_t(h.width) * std::size_t(h.bitCount) + 7) / 8;
    for (int r = 0; r < h.height; ++r) {
        target.progress(rowPercent(r, h.height));
        const int y = h.topDown ? r : h.height - 1 - r;
        std::memcpy(target.row(y), file.data() + h.pixelOffset + std::size_t(r) * std::size_t(h.fileStride),
                    rowBytes);
    }
    return true;
}

} // namespace

bool sniff(std::span<const std::uint8_t> file)
{
    return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

bool read(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    const auto header = parseHeader(file);
    if (!header)
        return false;
    const BmpHeader& h = *header;
    const bool rle = h.compression == gdi::BI_RLE4 || h.compression == gdi::BI_RLE8;
    const auto body = file.subspan(h.pixelOffset, h.pixelBytes);
    // A compressed body is walked once before anything is allocated for it.
    if (rle && !decodeRle(body, h.width, h.height, h.compression == gdi::BI_RLE4, nullptr))
        return false;
    // The palette may be shorter than the depth's full table, and for direct colour it is empty
    // with count 0.
    if (!target.create(h.width, h.height, h.targetBits(), h.palette.data(), int(h.palette.size())))
        return false;
    if (rle)
        return decodeRle(body, h.width, h.height, h.compression == gdi::BI_RLE4, &target);
    // Paletted depths are copied unchanged, while 16, 24 and 32 bits are converted into 24-bit
    // rows.
    return h.bitCount <= 8 ? readPaletted(h, file, target) : readDirect(h, file, target);
}

} // namespace zelbrix::bmp
