// Truncated, corrupt and lying Targa files, each refused at its step.
#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/tga_format.h"
#include "test_files.h"

namespace {

using harness::Step;
using harness::cut;

struct TgaSpec {
    int idLength = 0, mapType = 0, imageType = 2, mapFirst = 0, mapLength = 0, mapBits = 0;
    int width = 2, height = 1, pixelBits = 24, descriptor = 0;
};

fixture::Bytes tgaHeader(const TgaSpec& s)
{
    fixture::Bytes b;
    b.u8(std::uint32_t(s.idLength)).u8(std::uint32_t(s.mapType)).u8(std::uint32_t(s.imageType));
    b.u16(std::uint32_t(s.mapFirst)).u16(std::uint32_t(s.mapLength)).u8(std::uint32_t(s.mapBits));
    b.u16(0).u16(0).u16(std::uint32_t(s.width)).u16(std::uint32_t(s.height));
    b.u8(std::uint32_t(s.pixelBits)).u8(std::uint32_t(s.descriptor));
    return b;
}


std::vector<std::uint8_t> tga(const TgaSpec& s, std::initializer_list<int> rest)
{
    fixture::Bytes b = tgaHeader(s);
    b.raw(rest);
    return b.data;
}

// A colour map of two entries, 24 bits each, and 8-bit indices.
TgaSpec mapped(int first = 0)
{
    TgaSpec s;
    s.mapType = 1;
    s.imageType = 1;
    s.mapFirst = first;
    s.mapLength = 2;
    s.mapBits = 24;
    s.pixelBits = 8;
    return s;
}

TEST(TgaMalformed, EachIsRefusedAtItsStep)
{
    TgaSpec noImage, unknownType, noMap, oddMapBits, oddDepth, zeroWidth, bigUncompressed, bigRle, rleWide;
    noImage.imageType = 0;
    unknownType.imageType = 4;
    noMap = mapped();
    noMap.mapType = 0;
    oddMapBits = mapped();
    oddMapBits.mapBits = 12;
    oddDepth.pixelBits = 12;
    zeroWidth.width = 0;
    bigUncompressed.width = bigUncompressed.height = 100;
    bigRle.width = bigRle.height = 1000;
    bigRle.imageType = 10;
    rleWide.imageType = 10;
    rleWide.width = 100;
    TgaSpec rleTwo;
    rleTwo.imageType = 10;
    TgaSpec longMap = mapped();
    longMap.mapLength = 256;
    harness::expectRefused(zelbrix::readTga, {
        {"empty file", Step::Header, {}},
        {"header cut short", Step::Header, cut(tga(TgaSpec{}, {}), 10)},
        {"no image data", Step::Header, tga(noImage, {})},
        {"unknown image type", Step::Header, tga(unknownType, {0, 0, 0, 0, 0, 0})},
        {"mapped without a map", Step::Header, tga(noMap, {0, 1})},
        {"map entries of 12 bits", Step::Header, tga(oddMapBits, {0, 0, 0, 0, 1})},
        {"map cut short", Step::Header, tga(longMap, {1, 2, 3})},
        {"12 bits per pixel", Step::Header, tga(oddDepth, {0, 0, 0, 0})},
        {"width 0", Step::Header, tga(zeroWidth, {})},
        {"pixels past the file", Step::Header, tga(bigUncompressed, {1, 2, 3})},
        {"RLE body cannot expand to the picture", Step::Header, tga(bigRle, {0xFF, 1, 2, 3})},
        {"index past the map", Step::Pixels, tga(mapped(), {0, 0, 0, 255, 255, 255, 0, 5})},
        {"index below the map's first entry", Step::Pixels, tga(mapped(3), {0, 0, 0, 255, 255, 255, 3, 1})},
        {"RLE packet past the last pixel", Step::Pixels, tga(rleTwo, {0x02, 1, 1, 1, 2, 2, 2, 3, 3, 3})},
        {"RLE body ends inside the picture", Step::Pixels, tga(rleWide, {0x8F, 1, 2, 3})},
        {"raw pixels end inside a packet", Step::Pixels, tga(rleTwo, {0x01, 1, 1, 1, 2})},
    });
    harness::expectLoads(zelbrix::readTga, tga(mapped(), {0, 0, 0, 255, 255, 255, 0, 1}));
    harness::expectLoads(zelbrix::readTga, tga(mapped(3), {0, 0, 0, 255, 255, 255, 3, 4}));
    harness::expectLoads(zelbrix::readTga, tga(rleTwo, {0x01, 1, 1, 1, 2, 2, 2}));
    harness::expectLoads(zelbrix::readTga, tga(rleTwo, {0x81, 1, 1, 1}));
}

// RLE packets may run on into the next row, as Targa 1.0 writers made them.
TEST(TgaRead, RlePacketsCrossRows)
{
    TgaSpec s;
    s.imageType = 10;
    s.height = 2;
    s.descriptor = zelbrix::tga::kTopOrigin;
    harness::Decoded d;
    harness::decode(zelbrix::readTga, tga(s, {0x82, 0x10, 0x20, 0x30, 0x00, 0x40, 0x50, 0x60}), d);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 0, 1), 0x302010u);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 1, 1), 0x605040u);
}

// Repeat packets fill their run leftwards from the right edge in a file stored from there, also
// across a row's end and in the middle of a 4-bit picture's bytes; literal packets keep their order.
TEST(TgaRead, RlePacketsFromTheRightEdge)
{
    // Two rows of 7 in file order: 3 x p0, p1, p2, 4 x p3 (two of them in the second row), 5 x p4.
    const int order[2][7] = {{0, 0, 0, 1, 2, 3, 3}, {3, 3, 4, 4, 4, 4, 4}};
    const std::uint8_t indices[5] = {5, 1, 2, 9, 14};
    for (bool mappedFile : {false, true}) {
        SCOPED_TRACE(mappedFile ? "16-colour map" : "24 bits");
        TgaSpec s;
        if (mappedFile) {
            s = mapped();
            s.mapLength = 16;
        }
        s.imageType |= zelbrix::tga::kRle;
        s.width = 7;
        s.height = 2;
        s.descriptor = zelbrix::tga::kTopOrigin | zelbrix::tga::kRightOrigin;
        fixture::Bytes b = tgaHeader(s);
        if (mappedFile)
            b.fill(16 * 3, 0x40);
        const auto pixel = [&](int k) {
            if (mappedFile)
                b.u8(indices[k]);
            else
                b.u8(std::uint32_t(40 * k + 1)).u8(std::uint32_t(40 * k + 2)).u8(std::uint32_t(40 * k + 3));
        };
        b.u8(0x82), pixel(0), b.u8(0x01), pixel(1), pixel(2), b.u8(0x83), pixel(3), b.u8(0x84), pixel(4);
        harness::Decoded d;
        harness::decode(zelbrix::readTga, b.data, d);
        ASSERT_TRUE(d.ok);
        ASSERT_EQ(d.picture.bits(), mappedFile ? 4 : 24);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 7; ++x) {
                const auto k = std::uint32_t(order[y][6 - x]);
                if (mappedFile)
                    EXPECT_EQ(getpixel(d.picture.dib, x, y), indices[k]) << x << "," << y;
                else
                    EXPECT_EQ(harness::colourAt(d.picture.dib, x, y), (40 * k + 3) << 16 | (40 * k + 2) << 8 | (40 * k + 1))
                        << x << "," << y;
            }
    }
}

// 15- and 16-bit pixels widen each 5-bit channel to 8 bits; origin bits flip rows and columns.
TEST(TgaRead, SixteenBitPixelsAndOriginCorners)
{
    TgaSpec s;
    s.pixelBits = 16;
    s.descriptor = zelbrix::tga::kTopOrigin | zelbrix::tga::kRightOrigin;
    harness::Decoded d;
    // Right to left: the first pixel is x = 1. 0x7C00 is full red, 0x001F full blue.
    harness::decode(zelbrix::readTga, tga(s, {0x00, 0x7C, 0x1F, 0x00}), d);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.picture.bits(), 24);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 1, 0), 0xFF0000u);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 0, 0), 0x0000FFu);
}

} // namespace
