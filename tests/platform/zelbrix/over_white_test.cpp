// PNG files with transparency, written by libpng with exactly the samples given, read over
// white: every pixel compared with a naive reference in real numbers, and the depth each kind of
// file keeps.
#include <gtest/gtest.h>

#include <csetjmp>
#include <functional>
#include <optional>
#include <png.h>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/png_format.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return (r << 16) | (g << 8) | b;
}

// Reads the file, whose rows are all alike, and compares its depth and every pixel with what
// `shown` says pixel x of a row that wide must show.
void expectShown(zelbrix::ReadFn read, const Bytes& file, int bits,
                 const std::function<std::uint32_t(int x, int width)>& shown)
{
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
    int type;
    int depth;
    std::vector<std::uint16_t> samples;
    int bits; // of the picture read
    std::vector<Colour> palette = {};
    std::vector<std::uint8_t> paletteAlpha = {}; // tRNS of a palette file
    std::optional<png_color_16> transparent = {}; // tRNS of a grey or RGB file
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
    auto& file = *static_cast<Bytes*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + length);
}

// The case's row, three times over, as libpng writes it; empty when libpng refuses it.
Bytes writePng(const PngCase& c)
{
    const int channels = channelsOf(c.type);
    const auto width = png_uint_32(c.samples.size() / std::size_t(channels));
    constexpr int kRows = 3;
    Bytes row;
    int bit = 0;
    for (std::uint16_t s : c.samples) {
        if (c.depth == 16) {
            row.push_back(std::uint8_t(s >> 8));
            row.push_back(std::uint8_t(s));
        } else if (c.depth == 8) {
            row.push_back(std::uint8_t(s));
        } else {
            if (bit % 8 == 0)
                row.push_back(0);
            row.back() |= std::uint8_t(s << (8 - c.depth - bit % 8));
            bit += c.depth;
        }
    }
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, appendToFile, nullptr);
    png_set_IHDR(png, info, width, kRows, c.depth, c.type, c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const Colour& p : c.palette)
        palette.push_back({p.r, p.g, p.b});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!c.paletteAlpha.empty())
        png_set_tRNS(png, info, c.paletteAlpha.data(), int(c.paletteAlpha.size()), nullptr);
    if (c.transparent)
        png_set_tRNS(png, info, nullptr, 1, &*c.transparent);
    png_write_info(png, info);
    std::vector<png_bytep> rows(kRows, row.data());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// What pixel x of the case shows over white, from the file's samples.
std::uint32_t expectedPng(const PngCase& c, std::size_t x)
{
    const int channels = channelsOf(c.type);
    const auto at = [&](int k) { return double(c.samples[x * std::size_t(channels) + std::size_t(k)]); };
    const double max = (1 << c.depth) - 1;
    if (c.type == PNG_COLOR_TYPE_PALETTE) {
        const auto index = std::size_t(at(0));
        const Colour p = c.palette[index];
        const double a = index < c.paletteAlpha.size() ? c.paletteAlpha[index] : 255;
        return rgb(harness::overWhiteReference(p.r, a, 255), harness::overWhiteReference(p.g, a, 255), harness::overWhiteReference(p.b, a, 255));
    }
    const bool colour = c.type & PNG_COLOR_MASK_COLOR;
    double a = max;
    if (c.type & PNG_COLOR_MASK_ALPHA)
        a = at(colour ? 3 : 1);
    else if (c.transparent && (colour ? at(0) == c.transparent->red && at(1) == c.transparent->green &&
                                            at(2) == c.transparent->blue
                                      : at(0) == c.transparent->gray))
        a = 0;
    if (!colour) {
        const std::uint32_t grey = harness::overWhiteReference(at(0), a, max);
        return rgb(grey, grey, grey);
    }
    return rgb(harness::overWhiteReference(at(0), a, max), harness::overWhiteReference(at(1), a, max), harness::overWhiteReference(at(2), a, max));
}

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
    const std::vector<Colour> five = {{200, 10, 10}, {10, 200, 90}, {250, 250, 0}, {0, 0, 0}, {33, 66, 99}};
    const std::vector<std::uint16_t> rgba8 = {0, 0, 0, 0,   10, 200, 30, 0,      250, 5, 100, 255, 200, 100, 50, 128,
                                              1, 2, 3, 1,   255, 255, 255, 254,  0, 0, 0, 128,     90, 180, 45, 51};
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
        expectShown(zelbrix::readPng, writePng(c), c.bits, [&c](int x, int) { return expectedPng(c, std::size_t(x)); });
    }
}

} // namespace
