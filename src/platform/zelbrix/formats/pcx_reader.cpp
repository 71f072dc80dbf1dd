/*
 * Reads PCX pictures into a DecodeTarget. readHeader parses and checks the fixed 128-byte header,
 * pictureBits maps its plane layout to a picture depth, and readPcx chooses the palette (end of
 * file, header or grey), refuses bodies too short to fill the picture, then decodes row by row.
 * Each row of all planes goes through decodeLine into one line buffer, and convertLine turns it
 * into the target row's format. sniffPcx applies the same header checks without decoding.
 */
#include <algorithm>
#include <cstring>

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

struct Header {
    std::uint8_t version, encoding, bitsPerPixel, planes;
    std::uint16_t xMin, yMin, xMax, yMax, bytesPerLine;
    std::uint8_t palette[48];
};

bool readHeader(ByteReader& in, Header& h)
{
    std::uint8_t maker, reserved;
    std::uint16_t dpi;
    std::span<const std::uint8_t> palette;
    if (!in.u8(maker) || !in.u8(h.version) || !in.u8(h.encoding) || !in.u8(h.bitsPerPixel) || !in.u16le(h.xMin) ||
        !in.u16le(h.yMin) || !in.u16le(h.xMax) || !in.u16le(h.yMax) || !in.u16le(dpi) || !in.u16le(dpi) ||
        !in.bytes(48, palette) || !in.u8(reserved) || !in.u8(h.planes) || !in.u16le(h.bytesPerLine) ||
        !in.seek(pcx::kHeaderSize))
        return false;
    std::memcpy(h.palette, palette.data(), 48);
    // The window is inclusive at both ends, so equal minimum and maximum give one pixel.
    return maker == 0x0A && h.encoding <= 1 && h.xMax >= h.xMin && h.yMax >= h.yMin;
}

// The picture depth of a header's plane layout, 0 when unsupported.
int pictureBits(const Header& h)
{
    if (h.bitsPerPixel == 1 && h.planes >= 1 && h.planes <= 4)
        return h.planes == 1 ? 1 : 4;
    if ((h.bitsPerPixel == 2 || h.bitsPerPixel == 4) && h.planes == 1)
        return 4;
    if (h.bitsPerPixel == 8 && h.planes == 1)
        return 8;
    if (h.bitsPerPixel == 8 && (h.planes == 3 || h.planes == 4))
        return 24;
    return 0;
}

// One scan line of all planes; a run that passes its end makes the file damaged.
bool decodeLine(ByteReader& in, bool rle, std::uint8_t* line, std::size_t size)
{
    if (!rle) {
        std::span<const std::uint8_t> raw;
        if (!in.bytes(size, raw))
            return false;
        std::memcpy(line, raw.data(), size);
        return true;
    }
    for (std::size_t at = 0; at < size;) {
        std::uint8_t b;
        if (!in.u8(b))
            return false;
        std::size_t count = 1;
        // A byte with both top bits set holds a count of 0 to 63 and repeats the next byte: 0xC5
        // 0x20 gives five 0x20 bytes. Any other byte stands for itself.
        if ((b & 0xC0) == 0xC0) {
            count = b & 0x3F;
            // A run may not cross into the next line.
            if (!in.u8(b) || count > size - at)
                return false;
        }
        std::memset(line + at, b, count);
        at += count;
    }
    return true;
}

void convertLine(const Header& h, const std::uint8_t* line, std::uint8_t* row, int width, int bitCount)
{
    const std::size_t plane = h.bytesPerLine;
    if (bitCount == 24) {
        for (int x = 0; x < width; ++x) {
            // Planes are red, green, blue, each bytesPerLine long, written to the row as blue,
            // green, red.
            row[3 * x + 2] = line[x];
            row[3 * x + 1] = line[plane + std::size_t(x)];
            row[3 * x] = line[2 * plane + std::size_t(x)];
        }
    } else if (h.planes > 1) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t index = 0;
            for (int p = 0; p < h.planes; ++p)
                index |= std::uint8_t(((line[std::size_t(p) * plane + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1) << p);
            putIndex(row, x, 4, index);
        }
    } else if (h.bitsPerPixel == 2) {
        for (int x = 0; x < width; ++x)
            putIndex(row, x, 4, (line[x >> 2] >> (6 - 2 * (x & 3))) & 3);
    } else {
        // Single-plane 1-, 4- and 8-bit lines already have the row's layout, so only the width's
        // bytes are copied and line padding is skipped.
        std::memcpy(row, line, (std::size_t(width) * h.bitsPerPixel + 7) / 8);
    }
}

} // namespace

bool sniffPcx(std::span<const std::uint8_t> file)
{
    ByteReader in(file);
    Header h;
    return readHeader(in, h) && pictureBits(h) != 0;
}

bool readPcx(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    ByteReader in(file);
    Header h;
    if (!readHeader(in, h))
        return false;
    const int bitCount = pictureBits(h);
    // xMin 0 and xMax 639 give a width of 640.
    const int width = h.xMax - h.xMin + 1, height = h.yMax - h.yMin + 1;
    const std::size_t lineSize = std::size_t(h.bytesPerLine) * h.planes;
    // Each plane line must hold width * bitsPerPixel bits.
    if (!bitCount || !dibLayout(width, height, bitCount) ||
        h.bytesPerLine < (std::int64_t(width) * h.bitsPerPixel + 7) / 8)
        return false;

    gdi::RGBQUAD palette[256];
    int colours = 0;
    std::size_t bodyEnd = file.size();
    if (bitCount == 8) {
        colours = 256;
        // The end palette is taken only when the file is long enough and the marker sits 769 bytes
        // from its end.
        const bool endPalette = file.size() >= pcx::kHeaderSize + pcx::kEndPaletteSize &&
                                file[file.size() - pcx::kEndPaletteSize] == pcx::kEndPaletteMarker;
        if (endPalette) {
            bodyEnd -= pcx::kEndPaletteSize;
            const std::uint8_t* p = file.data() + bodyEnd + 1;
            for (int i = 0; i < 256; ++i, p += 3)
                palette[i] = rgbQuad(p[0], p[1], p[2]);
        } else if (h.version < pcx::kVersionWithEndPalette) {
            greyPalette(palette, 256);
        } else {
            return false; // the palette is missing or cut off
        }
    } else if (bitCount != 24) {
        // One bit in four planes gives 16 colours, two bits in one plane 4; never more than 16, so
        // the 48-byte header palette always suffices.
        colours = 1 << (h.bitsPerPixel * h.planes);
        for (int i = 0; i < colours; ++i)
            palette[i] = rgbQuad(h.palette[3 * i], h.palette[3 * i + 1], h.palette[3 * i + 2]);
        // Many writers leave the header palette of a 1-bit file empty: it is black and white.
        if (bitCount == 1 && std::memcmp(h.palette, h.palette + 3, 3) == 0)
            greyPalette(palette, 2);
    }
    // A body that cannot expand to the picture is refused before anything is allocated: a run of
    // two bytes gives at most 63.
    const std::uint64_t needed = std::uint64_t(lineSize) * std::uint64_t(height);
    // For 640 by 480 with one 640-byte plane, needed is 307200: an RLE body must hold at least
    // 4877 bytes, an uncompressed one 307200.
    const std::uint64_t body = bodyEnd - pcx::kHeaderSize;
    if ((h.encoding ? body * 63 : body) < needed)
        return false;
    if (!target.create(width, height, bitCount, palette, colours))
        return false;

    // The reader starts after the header and stops before the end palette, so palette bytes are
    // never read as pixels.
    ByteReader pixels(file.first(bodyEnd), pcx::kHeaderSize);
    std::vector<std::uint8_t> line(lineSize);
    RowProgress progress(target, height);
    for (int y = 0; y < height; ++y) {
        progress.row(y);
        // A short or overrunning line refuses the whole file.
        if (!decodeLine(pixels, h.encoding == 1, line.data(), lineSize))
            return false;
        convertLine(h, line.data(), target.row(y), width, bitCount);
    }
    progress.finish();
    return true;
}

} // namespace zelbrix
