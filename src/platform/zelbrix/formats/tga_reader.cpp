#include <algorithm>
#include <cstring>

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/row_fill.h"
#include "platform/zelbrix/formats/tga_format.h"

namespace zelbrix {
namespace {

struct Header {
    std::uint8_t idLength, mapType, imageType, mapEntryBits, pixelBits, descriptor;
    std::uint16_t mapFirst, mapLength, width, height;
};

bool readHeader(ByteReader& in, Header& h)
{
    std::uint16_t origin;
    return in.u8(h.idLength) && in.u8(h.mapType) && in.u8(h.imageType) && in.u16le(h.mapFirst) &&
           in.u16le(h.mapLength) && in.u8(h.mapEntryBits) && in.u16le(origin) && in.u16le(origin) &&
           in.u16le(h.width) && in.u16le(h.height) && in.u8(h.pixelBits) && in.u8(h.descriptor);
}

// 15- and 16-bit colours are 5 bits each, red highest, in a little-endian word.
gdi::RGBQUAD colourOf(const std::uint8_t* p, int bytes)
{
    if (bytes == 2) {
        const int v = p[0] | (p[1] << 8);
        const auto five = [](int c) { return std::uint8_t((c << 3) | (c >> 2)); };
        return rgbQuad(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    return rgbQuad(p[2], p[1], p[0]);
}

bool readMap(ByteReader& in, const Header& h, gdi::RGBQUAD* palette)
{
    if (h.mapType == 0)
        return true;
    const int bytes = (h.mapEntryBits + 7) / 8;
    if (h.mapType != 1 || (h.mapEntryBits != 15 && h.mapEntryBits != 16 && h.mapEntryBits != 24 && h.mapEntryBits != 32))
        return false;
    std::span<const std::uint8_t> map;
    if (!in.bytes(std::size_t(h.mapLength) * std::size_t(bytes), map))
        return false;
    for (int i = 0; i < h.mapLength && h.mapFirst + i < 256; ++i)
        palette[h.mapFirst + i] = colourOf(map.data() + i * bytes, bytes);
    return true;
}

// The picture depth of the file, 0 when unsupported.
int pictureBits(const Header& h, int colours)
{
    switch (h.imageType & ~tga::kRle) {
    case tga::kMapped: return h.pixelBits == 8 && h.mapType == 1 && colours > 0 ? bitsForColours(colours) : 0;
    case tga::kTrueColour: return h.pixelBits == 15 || h.pixelBits == 16 || h.pixelBits == 24 || h.pixelBits == 32 ? 24 : 0;
    case tga::kGrey: return h.pixelBits == 8 || h.pixelBits == 16 ? 8 : 0;
    default: return 0;
    }
}

// Pixels in file order, a run at a time; RLE packets may run on into the next row (as Targa 1.0
// allowed), never past the last pixel.
class PixelSource {
public:
    PixelSource(ByteReader& in, bool rle, int bytes) : in_(in), rle_(rle), bytes_(bytes) {}
    struct Run {
        const std::uint8_t* pixels; // null on damage
        int count;
        bool repeated; // one stored pixel stands for all `count`, else `count` follow each other
    };
    // The next run of at most `most` pixels.
    Run next(int most)
    {
        if (!rle_)
            return {take(most), most, false};
        if (left_ == 0) {
            std::uint8_t packet;
            if (!in_.u8(packet))
                return {nullptr, 0, false};
            left_ = (packet & 0x7F) + 1;
            repeat_ = packet & 0x80;
            if (repeat_ && !(held_ = take(1)))
                return {nullptr, 0, false};
        }
        const int count = std::min(left_, most);
        left_ -= count;
        return {repeat_ ? held_ : take(count), count, repeat_};
    }
    // Pixels of the last packet still unused: more than remain in the picture is damage.
    int pending() const { return left_; }

private:
    const std::uint8_t* take(int pixels)
    {
        std::span<const std::uint8_t> p;
        return in_.bytes(std::size_t(pixels) * std::size_t(bytes_), p) ? p.data() : nullptr;
    }

    ByteReader& in_;
    bool rle_;
    int bytes_;
    int left_ = 0;
    bool repeat_ = false;
    const std::uint8_t* held_ = nullptr;
};

} // namespace

bool readTga(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    ByteReader in(file);
    Header h;
    gdi::RGBQUAD palette[256] = {};
    if (!readHeader(in, h) || !in.skip(h.idLength) || !readMap(in, h, palette))
        return false;
    const int colours = std::min(256, h.mapFirst + h.mapLength);
    const int bitCount = pictureBits(h, colours);
    if (!bitCount || !dibLayout(h.width, h.height, bitCount))
        return false;
    const int bytes = (h.pixelBits + 7) / 8;
    const bool rle = h.imageType & tga::kRle;
    // Refused before allocating when the rest of the file cannot hold the pixels: an RLE packet of
    // 1 + bytes bytes gives at most 128 pixels.
    const std::uint64_t pixels = std::uint64_t(h.width) * h.height;
    const std::uint64_t room = rle ? std::uint64_t(in.remaining()) / std::uint64_t(1 + bytes) * 128
                                   : std::uint64_t(in.remaining()) / std::uint64_t(bytes);
    if (room < pixels)
        return false;
    const bool grey = (h.imageType & ~tga::kRle) == tga::kGrey;
    if (grey)
        greyPalette(palette, 256);
    if (!target.create(h.width, h.height, bitCount, bitCount == 24 ? nullptr : palette, grey ? 256 : colours))
        return false;

    PixelSource source(in, rle, bytes);
    const bool top = h.descriptor & tga::kTopOrigin, right = h.descriptor & tga::kRightOrigin;
    const bool mapped = (h.imageType & ~tga::kRle) == tga::kMapped;
    // A stored pixel as the picture holds it: the colour, blue lowest, or the index.
    const auto valueOf = [&](const std::uint8_t* p, std::uint32_t& value) {
        if (bitCount == 24) {
            const gdi::RGBQUAD c = colourOf(p, std::min(bytes, 3));
            value = std::uint32_t(c.rgbBlue) | (std::uint32_t(c.rgbGreen) << 8) | (std::uint32_t(c.rgbRed) << 16);
            return true;
        }
        value = p[0];
        return !mapped || (p[0] >= h.mapFirst && p[0] < colours);
    };
    RowProgress progress(target, h.height);
    for (int r = 0; r < h.height; ++r) {
        progress.row(r);
        std::uint8_t* row = target.row(top ? r : h.height - 1 - r);
        for (int i = 0; i < h.width;) {
            const PixelSource::Run run = source.next(h.width - i);
            if (!run.pixels)
                return false;
            std::uint32_t value;
            if (run.repeated) {
                // The run's columns, leftwards from the right edge when the file starts there.
                if (!valueOf(run.pixels, value))
                    return false;
                fillRow(row, right ? h.width - i - run.count : i, run.count, bitCount, value);
                i += run.count;
                continue;
            }
            for (int k = 0; k < run.count; ++k, ++i) {
                if (!valueOf(run.pixels + std::size_t(k) * std::size_t(bytes), value))
                    return false;
                const int x = right ? h.width - 1 - i : i;
                if (bitCount == 24) {
                    row[3 * x] = std::uint8_t(value);
                    row[3 * x + 1] = std::uint8_t(value >> 8);
                    row[3 * x + 2] = std::uint8_t(value >> 16);
                } else {
                    putIndex(row, x, bitCount, std::uint8_t(value));
                }
            }
        }
    }
    if (source.pending() > 0)
        return false;
    progress.finish();
    return true;
}

} // namespace zelbrix
