// Truncated, corrupt and lying TIFF files, each refused at its step, libtiff's error handler
// included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "platform/zelbrix/formats/tiff_memory.h"
#include "test_files.h"

namespace {

using harness::Step;
using Bytes = std::vector<std::uint8_t>;

Bytes tiffOf(int width, int height, int bits)
{
    harness::Picture p(fixture::randomPicture(width, height, bits, 6));
    return harness::encode(zelbrix::writeTiff, p.dib).bytes;
}

std::uint32_t le32(const Bytes& f, std::size_t at)
{
    return f[at] | (f[at + 1] << 8) | (f[at + 2] << 16) | (std::uint32_t(f[at + 3]) << 24);
}

// Where the entry of the first directory with this tag starts (our files are little-endian), or 0.
std::size_t entryOf(const Bytes& f, std::uint16_t tag)
{
    const std::size_t ifd = le32(f, 4);
    const unsigned count = f[ifd] | (f[ifd + 1] << 8);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t e = ifd + 2 + 12 * i;
        if ((f[e] | (f[e + 1] << 8)) == tag)
            return e;
    }
    return 0;
}

// Sets the value of a one-value tag of the first directory.
Bytes withTag(Bytes f, std::uint16_t tag, std::uint32_t value)
{
    if (const std::size_t e = entryOf(f, tag)) {
        f[e + 8] = std::uint8_t(value), f[e + 9] = std::uint8_t(value >> 8);
        if (f[e + 2] != 3)
            f[e + 10] = std::uint8_t(value >> 16), f[e + 11] = std::uint8_t(value >> 24);
    }
    return f;
}

// Sets the byte count of each strip or tile to what `change` makes of its index and count; the
// file and the data in it stay whole.
Bytes withByteCounts(Bytes f, const std::function<std::uint32_t(std::uint32_t, std::uint32_t)>& change)
{
    std::size_t e = entryOf(f, 279);
    if (!e)
        e = entryOf(f, 325);
    EXPECT_NE(e, 0u);
    if (!e)
        return f;
    const std::size_t size = f[e + 2] == 3 ? 2 : 4;
    const std::uint32_t count = le32(f, e + 4);
    const std::size_t at = count * size <= 4 ? e + 8 : le32(f, e + 8);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t p = at + size * i;
        const std::uint32_t value = change(i, size == 2 ? std::uint32_t(f[p] | (f[p + 1] << 8)) : le32(f, p));
        for (std::size_t b = 0; b < size; ++b)
            f[p + b] = std::uint8_t(value >> (8 * b));
    }
    return f;
}

// A little-endian file built entry by entry, so that a test states exactly what it claims: the
// data (one strip or tile) right after the header, the directory after it, in the order given.
struct Entry {
    std::uint16_t tag, type; // type 3 SHORT, 4 LONG
    std::vector<std::uint32_t> values;
};

Bytes handMade(const std::vector<Entry>& entries, const Bytes& data)
{
    const auto put16 = [](Bytes& b, std::uint32_t v) { b.push_back(std::uint8_t(v)), b.push_back(std::uint8_t(v >> 8)); };
    const auto put32 = [&](Bytes& b, std::uint32_t v) { put16(b, v & 0xFFFF), put16(b, v >> 16); };
    Bytes f = {'I', 'I', 42, 0};
    const std::uint32_t ifd = std::uint32_t(8 + data.size() + data.size() % 2);
    put32(f, ifd);
    f.insert(f.end(), data.begin(), data.end());
    f.resize(ifd);
    Bytes outOfLine;
    const std::uint32_t outOfLineAt = ifd + 2 + 12 * std::uint32_t(entries.size()) + 4;
    put16(f, std::uint32_t(entries.size()));
    for (const Entry& e : entries) {
        put16(f, e.tag), put16(f, e.type), put32(f, std::uint32_t(e.values.size()));
        Bytes values;
        for (std::uint32_t v : e.values)
            e.type == 3 ? put16(values, v) : put32(values, v);
        if (values.size() <= 4) {
            values.resize(4);
        } else {
            const std::uint32_t at = outOfLineAt + std::uint32_t(outOfLine.size());
            outOfLine.insert(outOfLine.end(), values.begin(), values.end());
            values.clear();
            put32(values, at);
        }
        f.insert(f.end(), values.begin(), values.end());
    }
    put32(f, 0);
    f.insert(f.end(), outOfLine.begin(), outOfLine.end());
    return f;
}

// A picture stored in one tile (of side `tileSide`) or one strip, uncompressed or not, holding the
// data given: 8-bit greyscale unless told otherwise.
Bytes oneChunk(std::uint32_t width, std::uint32_t height, std::uint32_t tileSide, std::uint32_t compression,
               const Bytes& data, std::uint32_t bits = 8, std::uint32_t photometric = 1, std::uint32_t samples = 1)
{
    std::vector<Entry> e = {{256, 3, {width}}, {257, 3, {height}}, {258, 3, std::vector<std::uint32_t>(samples, bits)},
                            {259, 3, {compression}}, {262, 3, {photometric}}, {277, 3, {samples}}};
    if (tileSide) {
        e.insert(e.begin(), Entry{256, 3, {width}}); // as the file that showed the fault: the width twice
        e.push_back({322, 3, {tileSide}});
        e.push_back({323, 3, {tileSide}});
        e.push_back({324, 4, {8}});
        e.push_back({325, 4, {std::uint32_t(data.size())}});
    } else {
        e.insert(e.begin() + 5, Entry{273, 4, {8}});
        e.push_back({278, 3, {height}});
        e.push_back({279, 4, {std::uint32_t(data.size())}});
    }
    return handMade(e, data);
}

// An 8-bit palette picture, 4 x 2, with the colour map given (empty: none).
Bytes paletteFile(std::vector<std::uint32_t> map)
{
    std::vector<Entry> e = {{256, 3, {4}}, {257, 3, {2}}, {258, 3, {8}}, {259, 3, {1}}, {262, 3, {3}},
                            {273, 4, {8}}, {277, 3, {1}}, {278, 3, {2}}, {279, 4, {8}}};
    if (!map.empty())
        e.push_back({320, 3, std::move(map)});
    return handMade(e, {0, 1, 2, 3, 3, 2, 1, 0});
}

std::vector<std::uint32_t> colourMap(std::size_t entries)
{
    std::vector<std::uint32_t> map(3 * entries);
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = std::uint32_t(i * 97 % 65536);
    return map;
}

// A picture written by libtiff, in strips of `rowsPerStrip` rows (0: one strip) or in tiles of
// side `tileSide`: 8-bit grey, black on white for the fax codes, grey in RGB for WebP, which
// codes nothing else (losslessly here).
struct Written {
    std::uint32_t width, height;
    std::uint16_t compression;
    std::uint32_t tileSide = 0;
    std::uint32_t rowsPerStrip = 0;
};

bool faxCoded(std::uint16_t compression)
{
    return compression == COMPRESSION_CCITTFAX3 || compression == COMPRESSION_CCITTFAX4;
}

// The grey level of a pixel of the written pictures: smooth, rising and falling, so that JPEG
// keeps it near.
std::uint8_t levelAt(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t v = (x + 2 * y) / 5 % 512;
    return std::uint8_t(v < 256 ? v : 511 - v);
}

// The colour the reader must show for it: fax pictures black where the level has bit 4.
std::uint32_t writtenColour(std::uint16_t compression, std::uint32_t x, std::uint32_t y)
{
    if (faxCoded(compression))
        return levelAt(x, y) & 0x10 ? 0 : 0xFFFFFF;
    return levelAt(x, y) * 0x010101u;
}

Bytes byLibtiff(const Written& w)
{
    const bool fax = faxCoded(w.compression);
    const std::uint16_t samples = w.compression == COMPRESSION_WEBP ? 3 : 1, bits = fax ? 1 : 8;
    const std::uint16_t photometric = fax ? PHOTOMETRIC_MINISWHITE : samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    const std::uint32_t rowsPerStrip = w.rowsPerStrip ? w.rowsPerStrip : w.height;
    Bytes file;
    zelbrix::TiffStream stream{{}, &file};
    zelbrix::TiffHandle tiff = zelbrix::openTiff(stream);
    TIFF* t = tiff.get();
    bool ok = t && TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w.width) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, w.height) &&
              TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples) &&
              TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric) && TIFFSetField(t, TIFFTAG_COMPRESSION, w.compression);
    if (w.tileSide)
        ok = ok && TIFFSetField(t, TIFFTAG_TILEWIDTH, w.tileSide) && TIFFSetField(t, TIFFTAG_TILELENGTH, w.tileSide);
    else
        ok = ok && TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    if (w.compression == COMPRESSION_WEBP)
        ok = ok && TIFFSetField(t, TIFFTAG_WEBP_LOSSLESS, 1);
    EXPECT_TRUE(ok);
    const std::uint32_t across = w.tileSide ? w.tileSide : w.width;
    const std::uint32_t tilesAcross = w.tileSide ? (w.width + w.tileSide - 1) / w.tileSide : 1;
    const std::size_t rowBytes = (std::size_t(across) * bits * samples + 7) / 8;
    const std::uint32_t chunks = !ok ? 0 : w.tileSide ? TIFFNumberOfTiles(t) : TIFFNumberOfStrips(t);
    for (std::uint32_t i = 0; i < chunks; ++i) {
        const std::uint32_t left = i % tilesAcross * across;
        const std::uint32_t top = w.tileSide ? i / tilesAcross * w.tileSide : i * rowsPerStrip;
        const std::uint32_t rows = w.tileSide ? w.tileSide : std::min(rowsPerStrip, w.height - top);
        Bytes chunk(rowBytes * rows, 0);
        for (std::uint32_t r = 0; r < rows; ++r)
            for (std::uint32_t c = 0; c < across; ++c) {
                const std::uint8_t level = levelAt(left + c, top + r);
                if (fax && (level & 0x10))
                    chunk[r * rowBytes + c / 8] |= std::uint8_t(0x80 >> (c % 8));
                for (std::uint16_t s = 0; !fax && s < samples; ++s)
                    chunk[r * rowBytes + std::size_t(c) * samples + s] = level;
            }
        const tmsize_t size = tmsize_t(chunk.size());
        EXPECT_GE(w.tileSide ? TIFFWriteEncodedTile(t, i, chunk.data(), size) : TIFFWriteEncodedStrip(t, i, chunk.data(), size), 0);
    }
    TIFFClose(tiff.release());
    return file;
}

// The written picture loads with its colours, within `tolerance` in each channel.
void expectWritten(const Bytes& file, std::uint16_t compression, int tolerance)
{
    harness::Decoded d;
    harness::decode(zelbrix::readTiff, file, d);
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < d.picture.height(); ++y)
        for (int x = 0; x < d.picture.width(); ++x) {
            const std::uint32_t ours = harness::colourAt(d.picture.dib, x, y);
            const std::uint32_t theirs = writtenColour(compression, std::uint32_t(x), std::uint32_t(y));
            for (int shift : {0, 8, 16})
                ASSERT_LE(std::abs(int((ours >> shift) & 0xFF) - int((theirs >> shift) & 0xFF)), tolerance)
                    << "at " << x << "," << y;
        }
}

TEST(TiffMalformed, EachIsRefusedAtItsStep)
{
    const Bytes sound = tiffOf(64, 40, 8);
    // Garbage over the strip's first rows, and over rows after the first ones.
    Bytes garbage = sound, laterGarbage = sound;
    for (std::size_t i = 8; i < 200; ++i)
        garbage[i] = std::uint8_t(i * 37);
    const std::size_t middle = le32(sound, entryOf(sound, 273) + 8) + le32(sound, entryOf(sound, 279) + 8) / 2;
    for (std::size_t i = middle; i < middle + 100; ++i)
        laterGarbage[i] = std::uint8_t(i * 37);
    Bytes badOffset = sound;
    badOffset[4] = badOffset[5] = badOffset[6] = 0x7F;
    harness::expectRefused(zelbrix::readTiff, {
        {"empty file", Step::Header, {}},
        {"signature only", Step::Header, {'I', 'I', 42, 0}},
        {"directory past the file", Step::Header, badOffset},
        {"cut in half, the directory with it", Step::Header, Bytes(sound.begin(), sound.begin() + std::ptrdiff_t(sound.size() / 2))},
        {"width 0", Step::Header, withTag(sound, 256, 0)},
        {"absurd size", Step::Header, withTag(withTag(tiffOf(64, 40, 24), 256, 60000), 257, 60000)},
        {"3 bits per sample", Step::Header, withTag(sound, 258, 3)},
        {"unknown compression", Step::Header, withTag(sound, 259, 12345)},
        {"corrupt LZW data in the first rows", Step::Header, garbage},
        {"corrupt LZW data after the first rows", Step::Pixels, laterGarbage},
        // Sizes the data in the file cannot give, refused before the picture or a tile buffer is
        // allocated for them.
        {"strip past the file", Step::Header, withTag(sound, 273, 0x7FFFFFF0)},
        {"taller than its strips", Step::Header, withTag(sound, 257, 4000)},
        {"tile of 21040 by 21040 over 768 bytes", Step::Header, oneChunk(100, 100, 21040, 1, Bytes(768, 7))},
        {"deflated tile of 21040 by 21040 over 768 bytes", Step::Header, oneChunk(100, 100, 21040, 8, Bytes(768, 7))},
        {"PackBits tile of 4096 by 4096 over 768 bytes", Step::Header, oneChunk(100, 100, 4096, 32773, Bytes(768, 7))},
        {"LZMA tile of 21040 by 21040 on 100 by 100", Step::Header, oneChunk(100, 100, 21040, 34925, Bytes(768, 7))},
        {"4000 by 4000 over one strip of 768 bytes", Step::Header, oneChunk(4000, 4000, 0, 1, Bytes(768, 7))},
        {"LZW strip of 2000 by 2000 over 100 bytes", Step::Header, oneChunk(2000, 2000, 0, 5, Bytes(100, 0x80))},
        // The fax codes take at least a bit a row.
        {"Group 4 strip of 65535 by 65535 over 16 bytes", Step::Header, oneChunk(65535, 65535, 0, 4, Bytes(16, 0xFF), 1, 0)},
        {"Group 3 strip of 4000 by 4000 over 16 bytes", Step::Header, oneChunk(4000, 4000, 0, 3, Bytes(16, 0xFF), 1, 0)},
        {"Group 4 tile of 4096 by 4096 over 16 bytes", Step::Header, oneChunk(4096, 4096, 4096, 4, Bytes(16, 0xFF), 1, 0)},
        // Without a bound on the bytes, the first strip or tile must show its data before the
        // picture is made, and a tile before it is allocated whole.
        {"LZMA tile of 30000 by 30000 over 16 bytes", Step::Header, oneChunk(30000, 30000, 30000, 34925, Bytes(16, 0x55))},
        {"JPEG tile of 30000 by 30000 over 16 bytes", Step::Header, oneChunk(30000, 30000, 30000, 7, Bytes(16, 0x55))},
        {"ZSTD tile of 30000 by 30000 over 16 bytes", Step::Header, oneChunk(30000, 30000, 30000, 50000, Bytes(16, 0x55))},
        {"LZMA strip of 30000 by 30000 over 16 bytes", Step::Header, oneChunk(30000, 30000, 0, 34925, Bytes(16, 0x55))},
        {"JPEG strip of 30000 by 30000 over 16 bytes", Step::Header, oneChunk(30000, 30000, 0, 7, Bytes(16, 0x55))},
        {"CMYK LZMA strip of 8000 by 8000 over 16 bytes", Step::Header, oneChunk(8000, 8000, 0, 34925, Bytes(16, 0x55), 8, 5, 4)},
        {"Group 4 tile of 8000 by 8000 over 1000 bytes of noise", Step::Header, oneChunk(8000, 8000, 8000, 4, Bytes(1000, 0x55), 1, 0)},
        // libtiff drops a colour map of the wrong size and reads the file as grey levels.
        {"palette without colour map", Step::Header, paletteFile({})},
        {"colour map of 16 entries for 8 bits", Step::Header, paletteFile(colourMap(16))},
        {"colour map one short", Step::Header, [] { auto m = colourMap(256); m.pop_back(); return paletteFile(m); }()},
    });
    harness::expectLoads(zelbrix::readTiff, sound);
    harness::expectLoads(zelbrix::readTiff, oneChunk(20, 20, 32, 1, Bytes(32 * 32, 7))); // tile past the picture
    harness::expectLoads(zelbrix::readTiff, oneChunk(2000, 20, 2048, 1, Bytes(2048 * 2048, 7)));
    for (std::uint16_t compression : {COMPRESSION_LZMA, COMPRESSION_ADOBE_DEFLATE, COMPRESSION_LZW, COMPRESSION_PACKBITS}) {
        SCOPED_TRACE(compression);
        harness::expectLoads(zelbrix::readTiff, byLibtiff({20, 20, compression, 2048}));
        harness::expectLoads(zelbrix::readTiff, byLibtiff({20, 300, compression, 256}));
    }
    harness::expectLoads(zelbrix::readTiff, oneChunk(64, 4, 0, 1, Bytes(256, 7)));
    // White rows of one bit each, as many as the bound lets through.
    harness::expectLoads(zelbrix::readTiff, oneChunk(64, 128, 0, 4, Bytes(16, 0xFF), 1, 0));
    harness::expectLoads(zelbrix::readTiff, paletteFile(colourMap(256)));
}

// Strips and tiles whose data ends before their rows, the file itself whole: libtiff fills the
// rows past the data with white in Group 4 and grey in JPEG, and names the damage only in a
// warning. The picture is damaged in every codec.
TEST(TiffMalformed, DataEndingBeforeItsRowsIsRefusedInEveryCodec)
{
    for (std::uint16_t compression :
         {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE, COMPRESSION_PACKBITS, COMPRESSION_JPEG,
          COMPRESSION_CCITTFAX3, COMPRESSION_CCITTFAX4, COMPRESSION_LZMA, COMPRESSION_ZSTD, COMPRESSION_WEBP}) {
        if (!TIFFIsCODECConfigured(compression))
            continue;
        for (std::uint32_t tileSide : {0u, 128u}) {
            SCOPED_TRACE(std::to_string(compression) + (tileSide ? " tiled" : " in strips"));
            const Bytes sound = byLibtiff({128, 512, compression, tileSide, 128});
            expectWritten(sound, compression, compression == COMPRESSION_JPEG ? 8 : 0);
            const Bytes cut = withByteCounts(sound, [](std::uint32_t i, std::uint32_t count) { return i == 0 ? count : count / 4; });
            if (compression == COMPRESSION_NONE) {
                // libtiff takes uncompressed counts that disagree from the picture's size, and
                // the rows are all in the file: nothing is invented.
                expectWritten(cut, compression, 0);
                continue;
            }
            // The first strip or tile is whole, so the damage shows after the picture is made.
            harness::expectRefused(zelbrix::readTiff, {{"the strips or tiles after the first cut to a quarter", Step::Pixels, cut}});
        }
    }
    // A Group 4 strip coding 32 rows of the 64 it claims, ended by its end-of-block code, and
    // without it: the codes then end at a row's end.
    const Bytes half = withTag(withTag(byLibtiff({64, 32, COMPRESSION_CCITTFAX4}), 257, 64), 278, 64);
    harness::expectRefused(zelbrix::readTiff, {
        {"Group 4 strip coding half its rows", Step::Pixels, half},
        {"Group 4 strip coding half its rows, without its end", Step::Pixels,
         withByteCounts(half, [](std::uint32_t, std::uint32_t count) { return count - 3; })},
    });
    // Tiles past the first piece that a compression without a bound decodes, in pieces (WebP's
    // are RGB, so three times the bytes).
    for (std::uint16_t compression : {COMPRESSION_ZSTD, COMPRESSION_JPEG, COMPRESSION_WEBP}) {
        SCOPED_TRACE(compression);
        const std::uint32_t side = compression == COMPRESSION_WEBP ? 2048 : 4096;
        if (TIFFIsCODECConfigured(compression))
            expectWritten(byLibtiff({side, side, compression, side}), compression, compression == COMPRESSION_JPEG ? 8 : 0);
    }
}

// Palette entries are 16-bit; a map counts as one of old 8-bit entries only when no entry passes
// 255, so a dark 16-bit map is not mistaken for one.
TEST(TiffRead, DarkSixteenBitPaletteStaysSixteenBit)
{
    harness::Picture p(fixture::randomPicture(4, 2, 4, 8));
    for (int i = 0; i < 16; ++i)
        p.dib.BitmapInfo->bmiColors[i] = {0, 0, 0, 0};
    p.dib.BitmapInfo->bmiColors[1] = {1, 0, 0, 0}; // written as 257
    harness::Decoded wide;
    harness::decode(zelbrix::readTiff, harness::encode(zelbrix::writeTiff, p.dib).bytes, wide);
    ASSERT_TRUE(wide.ok);
    EXPECT_EQ(wide.picture.dib.BitmapInfo->bmiColors[1].rgbBlue, 1);
}

} // namespace
