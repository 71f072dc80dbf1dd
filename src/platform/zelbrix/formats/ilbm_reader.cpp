/*
 * Decodes an IFF picture held in memory in three steps. readChunks finds the header, colour map,
 * view modes and body as spans into the file. shapeOf turns them into the target's depth and the
 * byte count of one stored row. readIlbm then decodes the body one row at a time: decodeRow
 * unpacks each row into a scratch line holding every plane (and any mask), and convertHamRow or
 * convertRow turns that line into the target row. A colour index past the palette, short data, or
 * a run past a row fails the whole read.
 */
#include <algorithm>
#include <cstring>

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/formats/expansion_bounds.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

struct Header {
    std::uint16_t width = 0, height = 0;
    std::uint8_t planes = 0, masking = 0, compression = 0;
};

struct Chunks {
    bool chunky = false; // FORM PBM
    bool haveHeader = false;
    Header header;
    std::span<const std::uint8_t> colourMap, body;
    std::uint32_t viewModes = 0;
};

bool is(std::span<const std::uint8_t> id, const char* name) { return std::memcmp(id.data(), name, 4) == 0; }

bool readHeader(std::span<const std::uint8_t> data, Header& h)
{
    ByteReader in(data);
    std::uint16_t skip16;
    // Follows the BMHD field order: width, height, two position words passed over, planes,
    // masking, compression. It is false when the chunk is too short for these fields.
    return in.u16be(h.width) && in.u16be(h.height) && in.u16be(skip16) && in.u16be(skip16) && in.u8(h.planes) &&
           in.u8(h.masking) && in.u8(h.compression);
}

// Walks the chunks of the FORM; the last of each kind counts, BODY ends the walk.
bool readChunks(std::span<const std::uint8_t> file, Chunks& c)
{
    ByteReader in(file);
    std::span<const std::uint8_t> id, type, data;
    std::uint32_t size;
    if (!in.bytes(4, id) || !is(id, "FORM") || !in.u32be(size) || !in.bytes(4, type))
        return false;
    if (!is(type, "ILBM") && !is(type, "PBM "))
        return false;
    c.chunky = is(type, "PBM ");
    // Stops when no full chunk header remains; reaching that point without a BODY is a failure.
    while (in.bytes(4, id) && in.u32be(size)) {
        if (!in.bytes(size, data))
            return false;
        if (is(id, "BMHD"))
            c.haveHeader = readHeader(data, c.header);
        else if (is(id, "CMAP"))
            c.colourMap = data;
        else if (is(id, "CAMG")) {
            ByteReader modes(data);
            // A CAMG chunk too short for its mode word counts as no modes.
            if (!modes.u32be(c.viewModes))
                c.viewModes = 0;
        } else if (is(id, "BODY")) {
            c.body = data;
            return c.haveHeader;
        }
        // IFF chunks are padded to an even length, so an odd size has one pad byte after its data.
        if ((size & 1) && !in.skip(1))
            return false;
    }
    return false;
}

// One row of all planes (and the mask) from ByteRun1; a run past the row is damage.
bool decodeRow(ByteReader& in, bool compressed, std::uint8_t* row, std::size_t size)
{
    std::span<const std::uint8_t> raw;
    if (!compressed) {
        if (!in.bytes(size, raw))
            return false;
        std::memcpy(row, raw.data(), size);
        return true;
    }
    for (std::size_t at = 0; at < size;) {
        std::uint8_t code, value;
        if (!in.u8(code))
            return false;
        // ByteRun1 codes: 0 to 127 copy the next code + 1 bytes, and 129 to 255 repeat the next
        // byte 257 - code times (253 gives 4 copies). Code 128 writes nothing and reads nothing
        // more.
        if (code < 128) {
            const std::size_t count = code + 1u;
            if (count > size - at || !in.bytes(count, raw))
                return false;
            std::memcpy(row + at, raw.data(), count);
            at += count;
        } else if (code > 128) {
            const std::size_t count = 257u - code;
            if (count > size - at || !in.u8(value))
                return false;
            std::memset(row + at, value, count);
            at += count;
        }
    }
    return true;
}

struct Shape {
    int bitCount;
    int colours;
    std::size_t rowBytes;
    bool ham = false; // hold-and-modify: 24 bits from a base palette and per-pixel changes
};

Shape shapeOf(const Chunks& c)
{
    const Header& h = c.header;
    if (c.chunky)
        return {h.planes == 8 ? 8 : 0, 256, (std::size_t(h.width) + 1) / 2 * 2};
    const std::size_t planeBytes = ilbm::planeRowBytes(h.width);
    // A mask adds one more plane to each stored row. That plane is decoded but never read.
    const std::size_t rowBytes = planeBytes * (h.planes + (h.masking == ilbm::kHasMask ? 1u : 0u));
    // Checked before HAM, so 24 or 32 planes are true colour whatever the view modes say.
    if (h.planes == 24 || h.planes == 32)
        return {24, 0, rowBytes};
    if (c.viewModes & ilbm::kHam)
        return h.planes == 6 || h.planes == 8 ? Shape{24, 1 << (h.planes - 2), rowBytes, true} : Shape{0, 0, 0};
    if (h.planes < 1 || h.planes > 8)
        return {0, 0, 0};
    return {bitsForColours(1 << h.planes), 1 << h.planes, rowBytes};
}

// The colour map, padded with black; without one, a grey ramp.
int paletteOf(const Chunks& c, const Shape& shape, gdi::RGBQUAD* palette)
{
    if (c.colourMap.empty()) {
        greyPalette(palette, shape.colours);
        return shape.colours;
    }
    int count = std::min<int>(shape.colours, int(c.colourMap.size() / 3));
    for (int i = 0; i < count; ++i)
        palette[i] = rgbQuad(c.colourMap[3 * i], c.colourMap[3 * i + 1], c.colourMap[3 * i + 2]);
    // Extra-half-brite: entries 32 to 63 become the first 32 at half brightness, so red 255 gives
    // 127.
    if ((c.viewModes & ilbm::kExtraHalfBrite) && c.header.planes == 6 && count >= 32) {
        for (int i = 0; i < 32; ++i)
            palette[32 + i] = rgbQuad(palette[i].rgbRed / 2, palette[i].rgbGreen / 2, palette[i].rgbBlue / 2);
        count = 64;
    }
    return count;
}

// Hold-and-modify: the two top bits of each pixel say whether its low bits pick a base colour
// or replace the high bits of the blue, red or green of the pixel to its left, as the display
// hardware does (the row starts from colour 0).
bool convertHamRow(const Chunks& c, const gdi::RGBQUAD* palette, int colours, const std::uint8_t* in, std::uint8_t* row)
{
    const int planes = c.header.planes, dataBits = planes - 2;
    const std::size_t plane = ilbm::planeRowBytes(c.header.width);
    gdi::RGBQUAD colour = palette[0];
    for (int x = 0; x < c.header.width; ++x) {
        int v = 0;
        for (int p = 0; p < planes; ++p)
            v |= ((in[std::size_t(p) * plane + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1) << p;
        // With 6 planes, the 4 data bits replace the top nibble: data 0xA on an old value 0x37
        // gives 0xA7.
        const int data = v & ((1 << dataBits) - 1);
        const int low = (1 << (8 - dataBits)) - 1;
        const auto modify = [&](std::uint8_t old) { return std::uint8_t((data << (8 - dataBits)) | (old & low)); };
        switch (v >> dataBits) {
        case 0:
            // A base index beyond the colours read from the map fails the row.
            if (data >= colours)
                return false;
            colour = palette[data];
            break;
        case 1: colour.rgbBlue = modify(colour.rgbBlue); break;
        case 2: colour.rgbRed = modify(colour.rgbRed); break;
        default: colour.rgbGreen = modify(colour.rgbGreen); break;
        }
        row[3 * x] = colour.rgbBlue;
        row[3 * x + 1] = colour.rgbGreen;
        row[3 * x + 2] = colour.rgbRed;
    }
    return true;
}

bool convertRow(const Chunks& c, const Shape& shape, int colours, const std::uint8_t* in, std::uint8_t* row)
{
    const int width = c.header.width;
    if (c.chunky) {
        for (int x = 0; x < width; ++x)
            if (in[x] >= colours)
                return false;
        std::memcpy(row, in, std::size_t(width));
        return true;
    }
    const std::size_t plane = ilbm::planeRowBytes(std::size_t(width));
    const auto bit = [&](int p, int x) { return (in[std::size_t(p) * plane + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1; };
    for (int x = 0; x < width; ++x) {
        if (shape.bitCount == 24) {
            for (int channel = 0; channel < 3; ++channel) {
                int v = 0;
                for (int b = 0; b < 8; ++b)
                    v |= bit(channel * 8 + b, x) << b;
                // Planes 0-7 build red, 8-15 green and 16-23 blue, each least significant bit
                // first, stored as blue, green, red. Any planes of a 32-plane picture beyond the
                // 24th are not read.
                row[3 * x + 2 - channel] = std::uint8_t(v);
            }
            continue;
        }
        int index = 0;
        // Plane 0 gives the lowest bit of the index.
        for (int p = 0; p < c.header.planes; ++p)
            index |= bit(p, x) << p;
        if (index >= colours)
            return false;
        putIndex(row, x, shape.bitCount, std::uint8_t(index));
    }
    return true;
}

} // namespace

bool sniffIlbm(std::span<const std::uint8_t> file)
{
    return file.size() >= 12 && std::memcmp(file.data(), "FORM", 4) == 0 &&
           (std::memcmp(file.data() + 8, "ILBM", 4) == 0 || std::memcmp(file.data() + 8, "PBM ", 4) == 0);
}

bool readIlbm(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    Chunks c;
    if (!readChunks(file, c))
        return false;
    const Header& h = c.header;
    const Shape shape = shapeOf(c);
    if (!shape.bitCount || h.compression > ilbm::kByteRun1 || !dibLayout(h.width, h.height, shape.bitCount))
        return false;
    // A body that cannot expand to the picture is refused before allocating.
    const std::uint64_t needed = std::uint64_t(shape.rowBytes) * h.height;
    const std::uint64_t body = c.body.size();
    if ((h.compression == ilbm::kByteRun1 ? body * kMostUnpackedPerByte : body) < needed)
        return false;
    gdi::RGBQUAD palette[256] = {};
    // Plain 24-bit pictures have no palette. HAM keeps its base colours here for convertHamRow,
    // but the target is created as 24 bits without them.
    const int colours = shape.bitCount == 24 && !shape.ham ? 0 : paletteOf(c, shape, palette);
    if (!target.create(h.width, h.height, shape.bitCount, shape.ham ? nullptr : palette, shape.ham ? 0 : colours))
        return false;

    ByteReader in(c.body);
    std::vector<std::uint8_t> line(shape.rowBytes);
    RowProgress progress(target, h.height);
    for (int y = 0; y < h.height; ++y) {
        progress.row(y);
        // One reader carries across rows, so each row starts where the previous row's data ended.
        if (!decodeRow(in, h.compression == ilbm::kByteRun1, line.data(), line.size()) ||
            !(shape.ham ? convertHamRow(c, palette, colours, line.data(), target.row(y))
                        : convertRow(c, shape, colours, line.data(), target.row(y))))
            return false;
    }
    progress.finish();
    return true;
}

} // namespace zelbrix
