// Truncated, corrupt and lying PNG files, each refused at its step, libpng's longjmp included;
// and the depths reading gives. The files come from Qt's PNG writer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <zlib.h>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/png_format.h"

namespace {

using harness::Step;
using harness::cut;
using Bytes = std::vector<std::uint8_t>;

// Encodes through a QBuffer in memory. A failed save is flagged, but whatever bytes exist are
// still returned.
Bytes pngOf(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return Bytes(data.begin(), data.end());
}

// Sets every pixel to `index`. When `index` is at least `colours`, the pixels point past the
// palette.
QImage indexed(int width, int height, int colours, int index)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.push_back(qRgb(i * 40, 255 - i * 40, 7 * i));
    image.setColorTable(table);
    image.fill(uint(index));
    return image;
}

// Pixels vary with x and y, so rows differ and the compressed data is not trivial.
QImage colour(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 3, (x * y) & 0xFF));
    return image;
}

// Chunks start after the 8-byte signature. Each one holds a 4-byte big-endian length, a 4-byte
// type, its data and a 4-byte CRC, hence the step of 12 + length. Returns the first matching
// offset, or f.size() when the type is absent.
std::size_t chunkAt(const Bytes& f, const char* type)
{
    for (std::size_t at = 8; at + 8 <= f.size();) {
        const std::uint32_t length = (std::uint32_t(f[at]) << 24) | (f[at + 1] << 16) | (f[at + 2] << 8) | f[at + 3];
        if (std::equal(type, type + 4, f.begin() + std::ptrdiff_t(at + 4)))
            return at;
        at += 12 + length;
    }
    return f.size();
}

// Writes a big-endian value into the IHDR and mends its checksum, so only the value lies.
Bytes withHeaderField(Bytes f, std::size_t offset, std::uint32_t value, int bytes = 4)
{
    const std::size_t ihdr = chunkAt(f, "IHDR");
    for (int i = 0; i < bytes; ++i)
        f[ihdr + 8 + offset + std::size_t(i)] = std::uint8_t(value >> (8 * (bytes - 1 - i)));
    // The CRC covers the type and the 13 IHDR data bytes, 17 bytes in all, and is written
    // big-endian at 8 + 13 = 21.
    const uLong crc = crc32(0, f.data() + ihdr + 4, 17);
    for (int i = 0; i < 4; ++i)
        f[ihdr + 21 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
    return f;
}


TEST(PngMalformed, EachIsRefusedAtItsStep)
{
    const Bytes sound = pngOf(colour(64, 40));
    Bytes headerCrc = sound;
    // This flips a width byte without mending the CRC.
    headerCrc[chunkAt(sound, "IHDR") + 10] ^= 0x40;
    Bytes dataCrc = sound;
    // Offset 20 lies inside the compressed data, so only the chunk's CRC now disagrees.
    dataCrc[chunkAt(sound, "IDAT") + 20] ^= 0x40;
    const Bytes palette = pngOf(indexed(8, 2, 4, 1));
    Bytes noPalette = palette;
    const std::size_t plte = chunkAt(palette, "PLTE");
    // Four colours give 12 bytes of PLTE data, plus 12 bytes of length, type and CRC.
    noPalette.erase(noPalette.begin() + std::ptrdiff_t(plte), noPalette.begin() + std::ptrdiff_t(plte + 12 + 12));
    // Field offsets 0, 4 and 9 are width, height and colour type. A file claiming 4000 by 4000 is
    // refused at the header step, while one claiming 400 rows fails only when the pixels run out.
    harness::expectRefused(zelbrix::readPng, {
        {"empty file", Step::Header, {}},
        {"signature only", Step::Header, cut(sound, 8)},
        {"header cut short", Step::Header, cut(sound, 20)},
        {"header checksum wrong", Step::Header, headerCrc},
        {"width 0", Step::Header, withHeaderField(sound, 0, 0)},
        {"width past the limit", Step::Header, withHeaderField(sound, 0, 70000)},
        {"absurd size", Step::Header, withHeaderField(withHeaderField(sound, 0, 60000), 4, 60000)},
        {"unknown colour type", Step::Header, withHeaderField(sound, 9, 5, 1)},
        {"palette picture without palette", Step::Header, noPalette},
        {"pixel data cut short", Step::Pixels, cut(sound, chunkAt(sound, "IDAT") + 60)},
        {"pixel data checksum wrong", Step::Pixels, dataCrc},
        {"index past the palette", Step::Pixels, pngOf(indexed(8, 2, 3, 7))},
        {"taller than its data", Step::Pixels, withHeaderField(sound, 4, 400)},
        {"4000 by 4000 over the data of 64 by 40", Step::Header, withHeaderField(withHeaderField(sound, 0, 4000), 4, 4000)},
    });
    harness::expectLoads(zelbrix::readPng, sound);
    harness::expectLoads(zelbrix::readPng, palette);
}

TEST(PngRead, DepthsOfPaletteGreyAndColourFiles)
{
    // overWhite 0 means each pixel is compared with the source image's own pixel.
    struct Case {
        const char* what;
        QImage image;
        int bits;
        std::uint32_t overWhite = 0; // what every pixel shows, where the file has alpha
    };
    QImage mono(13, 3, QImage::Format_Mono);
    // Neither colour is black or white, so the result must come from the file's palette.
    mono.setColorTable({qRgb(200, 10, 10), qRgb(10, 10, 200)});
    mono.fill(1);
    QImage grey(13, 3, QImage::Format_Grayscale8);
    grey.fill(77);
    QImage alpha(13, 3, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 100));
    const Case cases[] = {
        {"1-bit palette", mono, 1},
        {"8-bit palette", indexed(13, 3, 200, 150), 8},
        {"grey", grey, 8},
        {"colour", colour(13, 3), 24},
        // (10, 20, 30) at alpha 100 over white: (c * 100 + 255 * 155) / 255, rounded.
        {"colour with alpha", alpha, 24, 0x9FA3A7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Decoded d;
        harness::decode(zelbrix::readPng, pngOf(c.image), d);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.picture.bits(), c.bits);
        harness::expectRising(d.progress);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(harness::colourAt(d.picture.dib, x, y),
                          c.overWhite ? c.overWhite : c.image.pixel(x, y) & 0xFFFFFFu);
    }
}

} // namespace
