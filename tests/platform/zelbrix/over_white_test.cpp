// PNG and TIFF files with transparency, written by libpng and libtiff with exactly the samples
// given, read over white: every pixel compared with a naive reference in real numbers, and the
// depth each kind of file keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <functional>
#include <optional>
#include <png.h>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/png_format.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "platform/zelbrix/formats/tiff_memory.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Packs three 8-bit channels as 0xRRGGBB, the form colourAt is compared in: rgb(1, 2, 3) is
// 0x010203.
std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (r << 16) | (g << 8) | b;
}

// Reads the file, whose rows are all alike, and compares its depth and every pixel with what
// `shown` says pixel x of a row that wide must show.
void expectShown(zelbrix::ReadFn read, const Bytes& file, int bits,
                 const std::function<std::uint32_t(int x, int width)>& shown)
{
    // Decoding must succeed before any pixel is looked at; ASSERT_EQ in the loop stops at the
    // first wrong pixel, and the width is passed on so shown can mirror rows.
    harness::Decoded d;
    harness::decode(read, file, d);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.picture.bits(), bits);
    for (int y = 0; y < d.picture.height(); ++y)
        for (int x = 0; x < d.picture.width(); ++x)
            ASSERT_EQ(harness::colourAt(d.picture.dib, x, y), shown(x, d.picture.width())) << "at " << x << "," << y;
}

struct Colour {
    std::uint8_t r, g, b;
};

// One row of a PNG file: the samples of each pixel in the file's order (an index, grey, grey
// and alpha, RGB or RGBA), with the palette and tRNS that go with them.
struct PngCase {
    const char* what;
    // type is the libpng colour type and depth the bits per sample in the file; samples are held
    // in 16 bits to fit every depth.
    int type;
    int depth;
    std::vector<std::uint16_t> samples;
    int bits; // of the picture read
    std::vector<Colour> palette = {};
    std::vector<std::uint8_t> paletteAlpha = {}; // tRNS of a palette file
    std::optional<png_color_16> transparent = {}; // tRNS of a grey or RGB file
    // Written Adam7-interlaced when true.
    bool interlaced = false;
};

int channelsOf(int type)
{
    switch (type) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
    }
}

void appendToFile(png_structp png, png_bytep data, png_size_t length)
{
    // libpng's write callback: the io pointer is the Bytes given to png_set_write_fn, and each
    // block it writes is appended.
    auto& file = *static_cast<Bytes*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + length);
}

// The case's row, three times over, as libpng writes it; empty when libpng refuses it.
Bytes writePng(const PngCase& c)
{
    const int channels = channelsOf(c.type);
    // Pixels per row are samples over channels: the RGBA 8 case has 32 samples, 8 pixels.
    const auto width = png_uint_32(c.samples.size() / std::size_t(channels));
    constexpr int kRows = 3;
    Bytes row;
    int bit = 0;
    // 16-bit samples go high byte first, as PNG stores them; below 8 bits they pack from the most
    // significant bit: at depth 4, {4, 3, 2, 1, 0} becomes 0x43, 0x21, 0x00, the last byte
    // zero-padded.
    for (std::uint16_t s : c.samples) {
        if (c.depth == 16) {
            row.push_back(std::uint8_t(s >> 8));
            row.push_back(std::uint8_t(s));
        } else if (c.depth == 8) {
            row.push_back(std::uint8_t(s));
        } else {
            if (bit % 8 == 0)
                row.push_back(0);
            // The shift 8 - depth - bit % 8 places samples left to right: at depth 2 the shifts
            // are 6, 4, 2, 0.
            row.back() |= std::uint8_t(s << (8 - c.depth - bit % 8));
            bit += c.depth;
        }
    }
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp to here; the structures are freed and an empty file is
    // returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendToFile, nullptr);
    // Three rows, default compression and filter.
    png_set_IHDR(png, info, width, kRows, c.depth, c.type, c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const Colour& p : c.palette)
        palette.push_back({p.r, p.g, p.b});
    // PLTE only for palette cases; a palette tRNS holds one alpha per index from the start, and a
    // grey or RGB tRNS one colour that is fully transparent.
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!c.paletteAlpha.empty())
        png_set_tRNS(png, info, c.paletteAlpha.data(), int(c.paletteAlpha.size()), nullptr);
    if (c.transparent)
        png_set_tRNS(png, info, nullptr, 1, &*c.transparent);
    png_write_info(png, info);
    // All three row pointers share one buffer, since every row is alike; png_write_image runs the
    // interlace passes itself.
    std::vector<png_bytep> rows(kRows, row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// What pixel x of the case shows over white, from the file's samples.
std::uint32_t expectedPng(const PngCase& c, std::size_t x)
{
    // Works from the samples alone, in doubles, and leaves the blending to
    // harness::overWhiteReference with value, alpha and the depth's maximum.
    const int channels = channelsOf(c.type);
    const auto at = [&](int k) { return double(c.samples[x * std::size_t(channels) + std::size_t(k)]); };
    // max is 2^depth - 1: 1 at one bit, 255 at eight, 65535 at sixteen.
    const double max = (1 << c.depth) - 1;
    if (c.type == PNG_COLOR_TYPE_PALETTE) {
        const auto index = std::size_t(at(0));
        const Colour p = c.palette[index];
        // Indices past the end of tRNS are opaque, so in the 8-bit palette case index 4 shows its
        // colour as it is.
        const double a = index < c.paletteAlpha.size() ? c.paletteAlpha[index] : 255;
        return rgb(harness::overWhiteReference(p.r, a, 255), harness::overWhiteReference(p.g, a, 255), harness::overWhiteReference(p.b, a, 255));
    }
    const bool colour = c.type & PNG_COLOR_MASK_COLOR;
    double a = max;
    // With an alpha channel alpha is the last sample, 3 for RGBA and 1 for grey with alpha;
    // without one a pixel is transparent only when all its samples match tRNS exactly: in the
    // 8-bit grey case 77 goes white while 76 and 78 stay.
    if (c.type & PNG_COLOR_MASK_ALPHA)
        a = at(colour ? 3 : 1);
    else if (c.transparent && (colour ? at(0) == c.transparent->red && at(1) == c.transparent->green &&
                                            at(2) == c.transparent->blue
                                      : at(0) == c.transparent->gray))
        a = 0;
    // Grey repeats its blended level in all three channels.
    if (!colour) {
        const std::uint32_t grey = harness::overWhiteReference(at(0), a, max);
        return rgb(grey, grey, grey);
    }
    return rgb(harness::overWhiteReference(at(0), a, max), harness::overWhiteReference(at(1), a, max), harness::overWhiteReference(at(2), a, max));
}

// png_color_16 is index, red, green, blue, gray, so this sets only gray and the next only red,
// green and blue.
png_color_16 transparentGrey(png_uint_16 grey)
{
    return {0, 0, 0, 0, grey};
}
png_color_16 transparentColour(png_uint_16 r, png_uint_16 g, png_uint_16 b)
{
    return {0, r, g, b, 0};
}

// Each kind of transparency PNG has: fully transparent pixels white, opaque ones as they are,
// the ones between blended; palette and grey files keep their depth.
TEST(OverWhite, PngPixelsOfEveryKindOfTransparency)
{
    // five gives palette entries; the 2-bit and 1-bit cases take its first four and first two.
    const std::vector<Colour> five = {{200, 10, 10}, {10, 200, 90}, {250, 250, 0}, {0, 0, 0}, {33, 66, 99}};
    const std::vector<std::uint16_t> rgba8 = {0, 0, 0, 0,   10, 200, 30, 0,      250, 5, 100, 255, 200, 100, 50, 128,
                                              1, 2, 3, 1,   255, 255, 255, 254,  0, 0, 0, 128,     90, 180, 45, 51};
    // Expected depths: palette and grey files keep 8, 4 or 1 bits, 2-bit files widen to 4, 16-bit
    // grey narrows to 8, grey with alpha reads as 8, RGB and RGBA as 24.
    const PngCase cases[] = {
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba8, 24},
        {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba8, 24, {}, {}, {}, true},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16,
         {0, 0, 0, 0,  0x1234, 0xFEDC, 0x8000, 0xFFFF,  0x1234, 0xFEDC, 0x8000, 0x8000,  65535, 0, 30000, 1,
          100, 200, 300, 65534,  0xC8C8, 0x6464, 0x3232, 0x8080},
         24},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 0, 77, 255, 77, 128, 200, 64, 255, 1, 0, 254}, 8},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0, 0, 0x4D4D, 0xFFFF, 0x4D00, 0x8000, 65535, 1234}, 8},
        {"8-bit palette, tRNS shorter than the palette", PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 4}, 8, five, {0, 128, 255, 51}},
        {"4-bit palette with tRNS", PNG_COLOR_TYPE_PALETTE, 4, {4, 3, 2, 1, 0}, 4, five, {255, 0, 1, 254, 128}},
        {"2-bit palette with tRNS", PNG_COLOR_TYPE_PALETTE, 2, {0, 1, 2, 3}, 4, {five.begin(), five.begin() + 4}, {255, 0, 100}},
        {"1-bit palette with tRNS", PNG_COLOR_TYPE_PALETTE, 1, {0, 1, 1, 0}, 1, {five.begin(), five.begin() + 2}, {0}},
        {"8-bit grey with a transparent level", PNG_COLOR_TYPE_GRAY, 8, {77, 78, 0, 255, 76}, 8, {}, {}, transparentGrey(77)},
        {"4-bit grey with a transparent level", PNG_COLOR_TYPE_GRAY, 4, {5, 4, 15, 0, 6}, 4, {}, {}, transparentGrey(5)},
        {"2-bit grey with a transparent level", PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3}, 4, {}, {}, transparentGrey(1)},
        {"1-bit grey, black transparent", PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0, 0}, 1, {}, {}, transparentGrey(0)},
        {"16-bit grey with a transparent level", PNG_COLOR_TYPE_GRAY, 16, {0x1234, 0x1235, 0, 65535, 0x1233}, 8, {}, {},
         transparentGrey(0x1234)},
        {"RGB 8 with a transparent colour", PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 10, 20, 31, 0, 0, 0, 30, 20, 10}, 24, {}, {},
         transparentColour(10, 20, 30)},
        {"RGB 16 with a transparent colour", PNG_COLOR_TYPE_RGB, 16, {0x1000, 0x2000, 0x3000, 0x1000, 0x2000, 0x3001, 9, 9, 9},
         24, {}, {}, transparentColour(0x1000, 0x2000, 0x3000)},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected colour depends only on x, as all rows are alike.
        expectShown(zelbrix::readPng, writePng(c), c.bits, [&c](int x, int) { return expectedPng(c, std::size_t(x)); });
    }
}

// One row of a TIFF file: the samples of each pixel, colour first, then the extra samples.
struct TiffCase {
    const char* what;
    // photometric, planar and orientation are libtiff tag values; bits is the depth of the picture
    // read.
    std::uint16_t photometric;
    std::uint16_t bitsPerSample;
    std::vector<std::uint16_t> extraSamples; // their kinds
    std::vector<std::uint16_t> samples;
    int bits;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint16_t orientation = ORIENTATION_TOPLEFT; // or TOPRIGHT, rows from the right
};

int colourSamples(const TiffCase& c)
{
    // Only RGB has three colour samples; grey of either polarity has one.
    return c.photometric == PHOTOMETRIC_RGB ? 3 : 1;
}

// The case's row, twice over, as libtiff writes it.
Bytes writeTiff(const TiffCase& c)
{
    const int perPixel = colourSamples(c) + int(c.extraSamples.size());
    // width = samples / (colours + extras): rgba has 20 samples at 4 per pixel, 5 pixels.
    const auto width = std::uint32_t(c.samples.size() / std::size_t(perPixel));
    constexpr std::uint32_t kRows = 2;
    Bytes file;
    // openTiff works over a stream whose output goes into file.
    zelbrix::TiffStream stream{{}, &file};
    zelbrix::TiffHandle tiff = zelbrix::openTiff(stream);
    TIFF* t = tiff.get();
    // All tags in one expression; && stops at the first one refused, so a failure leaves the later
    // tags unset and the case fails here.
    EXPECT_TRUE(t && TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, kRows) &&
                TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, c.bitsPerSample) &&
                TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, perPixel) &&
                TIFFSetField(t, TIFFTAG_PHOTOMETRIC, c.photometric) &&
                TIFFSetField(t, TIFFTAG_PLANARCONFIG, c.planar) && TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, kRows) &&
                TIFFSetField(t, TIFFTAG_ORIENTATION, c.orientation) &&
                TIFFSetField(t, TIFFTAG_EXTRASAMPLES, std::uint16_t(c.extraSamples.size()), c.extraSamples.data()));
    // The samples of one plane (all of them when contiguous) as stored.
    const auto plane = [&](int only) {
        Bytes out;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            // only < 0 keeps every sample; otherwise i % perPixel picks one sample position, so
            // for separate RGBA planes plane 0 holds every red and plane 3 every alpha.
            if (only >= 0 && int(i % std::size_t(perPixel)) != only)
                continue;
            const std::uint16_t s = c.samples[i];
            // 16-bit samples go low byte first, as a uint16 lies in memory on a little-endian
            // host, the form TIFFWriteScanline takes.
            if (c.bitsPerSample == 16)
                out.insert(out.end(), {std::uint8_t(s), std::uint8_t(s >> 8)});
            else
                out.push_back(std::uint8_t(s));
        }
        return out;
    };
    // Contiguous files take one pass with whole pixels; separate ones one pass per sample, p being
    // the plane index TIFFWriteScanline gets.
    for (int p = 0; p < (c.planar == PLANARCONFIG_CONTIG ? 1 : perPixel); ++p) {
        Bytes row = plane(c.planar == PLANARCONFIG_CONTIG ? -1 : p);
        // Each plane writes the same row twice; t && skips writing when opening failed.
        for (std::uint32_t y = 0; t && y < kRows; ++y)
            EXPECT_EQ(TIFFWriteScanline(t, row.data(), y, std::uint16_t(p)), 1);
    }
    // The handle gives up the TIFF so TIFFClose can finish the file before the bytes are returned.
    TIFFClose(tiff.release());
    return file;
}

// What pixel x of the case shows over white. A 16-bit sample counts by its high byte, as the
// reader takes 16-bit files; a min-is-white file is blended as it shows, dark on white.
std::uint32_t expectedTiff(const TiffCase& c, std::size_t x)
{
    const int colours = colourSamples(c);
    const std::size_t first = x * std::size_t(colours + int(c.extraSamples.size()));
    // at keeps the high byte: 0xFA00 gives 250, 0x05FF gives 5, and 8-bit samples shift by 0.
    const auto at = [&](int k) { return double(c.samples[first + std::size_t(k)] >> (c.bitsPerSample - 8)); };
    // Only the first extra sample decides; unspecified means opaque (a = 255), and a second extra
    // sample is never read.
    const std::uint16_t kind = c.extraSamples.empty() ? EXTRASAMPLE_UNSPECIFIED : c.extraSamples.front();
    const double a = kind == EXTRASAMPLE_UNSPECIFIED ? 255 : at(colours);
    const auto shown = [&](int k) {
        // Min-is-white inverts first: sample 200 shows as 55.
        const double v = c.photometric == PHOTOMETRIC_MINISWHITE ? 255 - at(k) : at(k);
        // Premultiplied colour needs only white's share added: v + 255 - a, capped at 255; the
        // damaged pixel {200, 0, 0, 100} gives red 355, capped to 255, and green and blue 155.
        if (kind == EXTRASAMPLE_ASSOCALPHA)
            return std::uint32_t(std::min(255.0, v + 255 - a));
        // Unassociated alpha is blended by the reference over white.
        return harness::overWhiteReference(v, a, 255);
    };
    if (colours == 1)
        return rgb(shown(0), shown(0), shown(0));
    return rgb(shown(0), shown(1), shown(2));
}

// TIFF files whose first extra sample is declared alpha, premultiplied or not, over white; an
// unspecified extra sample is passed over as before.
TEST(OverWhite, TiffPixelsOfDeclaredAlpha)
{
    constexpr std::uint16_t kUnassociated = EXTRASAMPLE_UNASSALPHA, kAssociated = EXTRASAMPLE_ASSOCALPHA,
                            kUnspecified = EXTRASAMPLE_UNSPECIFIED;
    const std::vector<std::uint16_t> rgba = {10, 200, 30, 0, 250, 5, 100, 255, 200, 100, 50, 128, 1, 2, 3, 1, 90, 180, 45, 51};
    // Premultiplied, with one damaged pixel whose colour passes its alpha.
    const std::vector<std::uint16_t> premultiplied = {0,  0,  0, 0,  250, 5, 100, 255, 100, 50, 25, 128,
                                                      18, 36, 9, 51, 200, 0, 0,   100};
    const std::vector<std::uint16_t> rgba16 = {0x0A0A, 0xC8C8, 0x1E1E, 0,      0xFA00, 0x05FF, 0x6480, 0xFFFF,
                                               0xC8C8, 0x6464, 0x3232, 0x8080, 0x0101, 0x0202, 0x0303, 0x00FF};
    const std::vector<std::uint16_t> greyAlpha = {200, 0, 200, 255, 200, 128, 0, 128, 77, 1};
    // Expected depths differ: contiguous grey reads as 8 bits, while grey with separate planes or
    // rows from the right reads as 24.
    const TiffCase cases[] = {
        {"RGB 8, unassociated alpha", PHOTOMETRIC_RGB, 8, {kUnassociated}, rgba, 24},
        {"RGB 8, associated alpha", PHOTOMETRIC_RGB, 8, {kAssociated}, premultiplied, 24},
        {"RGB 16, unassociated alpha", PHOTOMETRIC_RGB, 16, {kUnassociated}, rgba16, 24},
        {"RGB 16, associated alpha", PHOTOMETRIC_RGB, 16, {kAssociated},
         {0, 0, 0, 0, 0x6400, 0x3200, 0x1900, 0x8000, 0xFA00, 0x0500, 0x6400, 0xFFFF}, 24},
        {"RGB 8, alpha then an unspecified extra sample", PHOTOMETRIC_RGB, 8, {kUnassociated, kUnspecified},
         {10, 200, 30, 0, 7, 200, 100, 50, 128, 7, 1, 2, 3, 255, 7}, 24},
        {"grey 8, unassociated alpha", PHOTOMETRIC_MINISBLACK, 8, {kUnassociated}, greyAlpha, 8},
        {"grey 16, associated alpha", PHOTOMETRIC_MINISBLACK, 16, {kAssociated}, {0, 0, 0x4000, 0x8000, 0xC8C8, 0xFFFF}, 8},
        {"min-is-white 8, unassociated alpha", PHOTOMETRIC_MINISWHITE, 8, {kUnassociated}, greyAlpha, 8},
        {"min-is-white 8, associated alpha", PHOTOMETRIC_MINISWHITE, 8, {kAssociated}, {255, 0, 200, 255, 200, 128}, 8},
        {"RGB 8, planes separate, unassociated alpha", PHOTOMETRIC_RGB, 8, {kUnassociated}, rgba, 24, PLANARCONFIG_SEPARATE},
        {"RGB 8, planes separate, associated alpha", PHOTOMETRIC_RGB, 8, {kAssociated}, premultiplied, 24, PLANARCONFIG_SEPARATE},
        {"grey 8, planes separate, unassociated alpha", PHOTOMETRIC_MINISBLACK, 8, {kUnassociated}, greyAlpha, 24,
         PLANARCONFIG_SEPARATE},
        {"grey 8, planes separate, associated alpha", PHOTOMETRIC_MINISBLACK, 8, {kAssociated}, {0, 0, 200, 255, 100, 128},
         24, PLANARCONFIG_SEPARATE},
        {"grey 8, rows from the right, unassociated alpha", PHOTOMETRIC_MINISBLACK, 8, {kUnassociated}, greyAlpha, 24,
         PLANARCONFIG_CONTIG, ORIENTATION_TOPRIGHT},
        {"grey 8, rows from the right, associated alpha", PHOTOMETRIC_MINISBLACK, 8, {kAssociated}, {0, 0, 200, 255, 100, 128},
         24, PLANARCONFIG_CONTIG, ORIENTATION_TOPRIGHT},
        {"RGB 8, rows from the right, unassociated alpha", PHOTOMETRIC_RGB, 8, {kUnassociated}, rgba, 24, PLANARCONFIG_CONTIG,
         ORIENTATION_TOPRIGHT},
        {"RGB 8, unspecified extra sample", PHOTOMETRIC_RGB, 8, {kUnspecified}, rgba, 24},
        {"grey 8, unspecified extra sample", PHOTOMETRIC_MINISBLACK, 8, {kUnspecified}, greyAlpha, 8},
    };
    for (const TiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectShown(zelbrix::readTiff, writeTiff(c), c.bits, [&c](int x, int width) {
            // With rows from the right, pixel x shows the file's pixel width - 1 - x: at width 5,
            // x = 0 shows pixel 4.
            return expectedTiff(c, std::size_t(c.orientation == ORIENTATION_TOPLEFT ? x : width - 1 - x));
        });
    }
}

} // namespace
