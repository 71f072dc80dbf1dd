/*
 * Parses a bitmap's optional file header, its info header, colour masks and colour table into a
 * BmpHeader, and rejects anything inconsistent before pixels are touched. Without a leading "BM",
 * the info header is read from offset 0. The size goes through dibLayout twice: once for the
 * stored depth and once for the target depth. That way both the file's rows and the picture to be
 * allocated are in range. Finally the pixel offset and body size are checked against the file's
 * length. An uncompressed picture must have its full row block present, while RLE uses the
 * declared size or the rest of the file.
 */
#include "platform/zelbrix/formats/bmp_header.h"

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/codec.h"

namespace zelbrix::bmp {

namespace {

bool knownInfoSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

bool compressionFits(const BmpHeader& h, std::uint32_t infoSize)
{
    switch (h.compression) {
    case gdi::BI_RGB: return true;
    // RLE is accepted only bottom-up, so a top-down RLE file is refused.
    case gdi::BI_RLE8: return h.bitCount == 8 && !h.topDown;
    case gdi::BI_RLE4: return h.bitCount == 4 && !h.topDown;
    // The 64-byte header of the other family means something else by code 3.
    case gdi::BI_BITFIELDS: return (h.bitCount == 16 || h.bitCount == 32) && infoSize != 64;
    default: return false;
    }
}

} // namespace

std::optional<BmpHeader> parseHeader(std::span<const std::uint8_t> file)
{
    ByteReader in(file);
    std::uint32_t declaredOffset = 0;
    const bool hasFileHeader = file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
    // With a file header, the 10 bytes of signature, file size and reserved fields are skipped,
    // and the pixel offset is read from byte 10.
    if (hasFileHeader && !(in.skip(10) && in.u32le(declaredOffset)))
        return std::nullopt;
    const std::size_t infoStart = in.position();

    std::uint32_t infoSize = 0;
    // infoSize - 4 because the size field is already consumed. Once the whole info header is known
    // to lie in the file, the field reads below need no checks. The smallest accepted size is 12,
    // so the subtraction cannot wrap.
    if (!in.u32le(infoSize) || !knownInfoSize(infoSize) || infoSize - 4 > in.remaining())
        return std::nullopt;

    BmpHeader h;
    std::int64_t width = 0, height = 0;
    std::uint16_t planes = 0, bits = 0;
    std::uint32_t colorsUsed = 0;
    // The 12-byte header holds unsigned 16-bit sizes and no compression field, so compression
    // stays BI_RGB.
    if (infoSize == 12) {
        std::uint16_t w = 0, hh = 0;
        in.u16le(w);
        in.u16le(hh);
        in.u16le(planes);
        in.u16le(bits);
        width = w;
        height = hh;
    } else {
        std::int32_t w = 0, hh = 0;
        std::uint32_t sizeImage = 0, skip = 0;
        in.i32le(w);
        in.i32le(hh);
        in.u16le(planes);
        in.u16le(bits);
        in.u32le(h.compression);
        in.u32le(sizeImage);
        in.u32le(skip);
        in.u32le(skip);
        in.u32le(colorsUsed);
        width = w;
        height = hh;
        h.pixelBytes = sizeImage;
    }
    // A negative height means top-down rows. It is negated in 64 bits, so even INT32_MIN becomes a
    // plain positive value that dibLayout then refuses.
    if (height < 0) {
        h.topDown = true;
        height = -height;
    }
    h.bitCount = bits;
    if (!compressionFits(h, infoSize))
        return std::nullopt;
    const auto fileLayout = dibLayout(width, height, h.bitCount);
    // Take a 16-bit picture 1000 wide: its file rows are 2000 bytes, but its 24-bit target rows
    // are 3000, and both must pass.
    if (!fileLayout || !dibLayout(width, height, h.targetBits()))
        return std::nullopt;
    h.width = int(width);
    h.height = int(height);
    h.fileStride = fileLayout->bytesPerLine;

    std::size_t paletteStart = infoStart + infoSize;
    if (h.bitCount == 16 || h.bitCount == 32) {
        if (h.compression == gdi::BI_BITFIELDS) {
            // Within the larger headers the masks follow the 40 bytes; after the 40-byte one, the header.
            ByteReader masks(file, infoStart + 40);
            if (!(masks.u32le(h.masks[0]) && masks.u32le(h.masks[1]) && masks.u32le(h.masks[2])))
                return std::nullopt;
            // Masks that select no bits leave nothing to show: a damaged header, not a black picture.
            if ((h.masks[0] | h.masks[1] | h.masks[2]) == 0)
                return std::nullopt;
            // Only after the 40-byte header do the 12 mask bytes push the colour table back. The
            // larger headers hold the masks within themselves.
            if (infoSize == 40)
                paletteStart += 12;
        } else {
            // Without bit fields, 16 bits means 5-5-5 and 32 bits means 8-8-8.
            h.masks = h.bitCount == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                       : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
        }
    }

    const std::size_t entrySize = infoSize == 12 ? 3 : 4;
    std::uint64_t entries = 0;
    if (h.bitCount <= 8) {
        const std::uint32_t full = 1u << h.bitCount;
        if (colorsUsed > full)
            return std::nullopt;
        // A count of 0 means the full table, for example 256 entries at 8 bits.
        entries = colorsUsed == 0 ? full : colorsUsed;
    } else if (!hasFileHeader) {
        // With a file header, the pixel offset already steps over such a table. Without one, its
        // colorsUsed entries must be skipped to reach the pixels.
        entries = colorsUsed; // a table a direct-colour picture may carry; skipped
    }
    if (entries > 256)
        return std::nullopt;
    // Some writers store a shorter table than the depth's and point the pixel offset after it.
    if (hasFileHeader && declaredOffset >= paletteStart && declaredOffset < paletteStart + entries * entrySize)
        entries = (declaredOffset - paletteStart) / entrySize;
    const std::uint64_t paletteEnd = paletteStart + entries * entrySize;
    if (paletteEnd > file.size())
        return std::nullopt;
    if (h.bitCount <= 8) {
        ByteReader pal(file, paletteStart);
        h.palette.resize(std::size_t(entries));
        // Entries are stored blue, green, red. The 3-byte entries of the 12-byte header have no
        // fourth byte.
        for (gdi::RGBQUAD& c : h.palette) {
            pal.u8(c.rgbBlue);
            pal.u8(c.rgbGreen);
            pal.u8(c.rgbRed);
            if (entrySize == 4)
                pal.skip(1);
            c.rgbReserved = 0;
        }
    }

    // A file header's offset is taken as given (0 meaning "right after the table"), but it may
    // neither point into the headers nor past the file.
    std::uint64_t offset = paletteEnd;
    if (hasFileHeader && declaredOffset != 0) {
        if (declaredOffset < paletteEnd)
            return std::nullopt;
        offset = declaredOffset;
    }
    if (offset > file.size())
        return std::nullopt;
    h.pixelOffset = std::size_t(offset);
    const std::uint64_t available = file.size() - offset;

    if (h.compression == gdi::BI_RLE4 || h.compression == gdi::BI_RLE8) {
        // The declared size of a compressed body must fit in what follows the offset. A size of 0
        // takes the rest of the file.
        if (h.pixelBytes > available)
            return std::nullopt;
        if (h.pixelBytes == 0)
            h.pixelBytes = std::size_t(available);
        if (h.pixelBytes < 2) // not even an end-of-bitmap code
            return std::nullopt;
    } else {
        // The whole stride-by-height block must be present, so the row copies in bmp_read.cpp need
        // no bounds checks.
        if (std::uint64_t(fileLayout->imageSize) > available)
            return std::nullopt;
        h.pixelBytes = std::size_t(fileLayout->imageSize);
    }
    return h;
}

} // namespace zelbrix::bmp
