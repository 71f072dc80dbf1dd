// Truncated, corrupt and lying PC Paintbrush files, each refused at its step.
#include <gtest/gtest.h>

#include "bmp_fixture.h"
#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "test_files.h"

namespace {

using harness::Step;
using harness::cut;

// The defaults describe a file the reader accepts: maker 0x0A, version 5, encoding 1, 8 bits in
// one plane, 4 pixels wide because xMax 3 is inclusive, one row high, and 4 bytes per line. Each
// case below changes only a few fields.
struct PcxSpec {
    int version = 5;
    int maker = 0x0A, encoding = 1, bitsPerPixel = 8, planes = 1;
    int xMin = 0, yMin = 0, xMax = 3, yMax = 0;
    int bytesPerLine = 4;
    bool endPalette = true; // of an 8-bit file in one plane
};

// Writes the header fields in order and pads them to kHeaderSize. It then appends the body exactly
// as given, so the body must already be run-length coded, and ends with the marker and 768 bytes
// of 0x55 when an end palette applies.
std::vector<std::uint8_t> pcx(const PcxSpec& s, std::initializer_list<int> body)
{
    fixture::Bytes b;
    b.u8(std::uint32_t(s.maker)).u8(std::uint32_t(s.version)).u8(std::uint32_t(s.encoding)).u8(std::uint32_t(s.bitsPerPixel));
    b.u16(std::uint32_t(s.xMin)).u16(std::uint32_t(s.yMin)).u16(std::uint32_t(s.xMax)).u16(std::uint32_t(s.yMax));
    // The 48 zero bytes are the header palette; the 1-bit test below relies on it being empty.
    b.u16(72).u16(72).fill(48, 0).u8(0).u8(std::uint32_t(s.planes)).u16(std::uint32_t(s.bytesPerLine)).u16(1);
    // Zero padding means the body always starts at kHeaderSize, whatever the fields written so far
    // add up to.
    b.fill(zelbrix::pcx::kHeaderSize - b.data.size(), 0);
    b.raw(body);
    if (s.endPalette && s.bitsPerPixel == 8 && s.planes == 1)
        b.u8(zelbrix::pcx::kEndPaletteMarker).fill(768, 0x55);
    return b.data;
}


TEST(PcxMalformed, EachIsRefusedAtItsStep)
{
    const PcxSpec sound;
    PcxSpec noEndPalette, notPcx, badEncoding, badDepth, tooManyPlanes, upsideDown, shortLines, huge, lying;
    noEndPalette.endPalette = false;
    notPcx.maker = 0x0B;
    badEncoding.encoding = 2;
    badDepth.bitsPerPixel = 3;
    // At 1 bit the end palette is not appended, so only the plane count is wrong.
    tooManyPlanes.bitsPerPixel = 1;
    tooManyPlanes.planes = 5;
    upsideDown.yMin = 5;
    shortLines.bytesPerLine = 3;
    // xMax 65534 is inclusive, giving a width of 65535 pixels. With 65535 bytes per line, lines
    // are not short, so only the total is wrong: 65535 × 3 × 65535 = 12,884,508,675 bytes.
    huge.xMax = huge.yMax = 65534;
    huge.bitsPerPixel = 8;
    huge.planes = 3;
    huge.bytesPerLine = 65535;
    // This asks for 10000 rows of 10000 bytes, 100,000,000 bytes in all. The body 0xFF 1 0xFF 2 is
    // two runs of 0xFF & 0x3F = 63, which expand to at most 126 bytes, so the header step already
    // refuses it.
    lying.xMax = lying.yMax = 9999;
    lying.bytesPerLine = 10000;
    // A 24-bit file from the writer; cutting it in half ends the body partway through the rows.
    harness::Picture big(fixture::randomPicture(40, 30, 24, 5));
    const auto bigFile = harness::encode(zelbrix::writePcx, big.dib).bytes;
    // An 8-bit file ends with the marker and 768 palette bytes, 769 in all. Cutting 769 bytes
    // leaves exactly the body, and cutting 300 leaves a partial palette; both are refused before
    // any pixel is read.
    harness::Picture paletted(fixture::randomPicture(40, 30, 8, 5));
    const auto eightBitFile = harness::encode(zelbrix::writePcx, paletted.dib).bytes;
    // The run cases use the 4-byte line: 0xC5 repeats 5 bytes, and 1, 2 followed by 0xC3 makes 5
    // bytes. 0xC1 is a final count byte with no byte to repeat.
    harness::expectRefused(zelbrix::readPcx, {
        {"empty file", Step::Header, {}},
        {"header cut short", Step::Header, cut(pcx(sound, {4, 4, 4, 4}), 100)},
        {"not a PCX maker byte", Step::Header, pcx(notPcx, {1, 2, 3, 4})},
        {"unknown encoding", Step::Header, pcx(badEncoding, {1, 2, 3, 4})},
        {"3 bits per pixel", Step::Header, pcx(badDepth, {1, 2, 3, 4})},
        {"5 planes", Step::Header, pcx(tooManyPlanes, {1, 2, 3, 4})},
        {"bottom above top", Step::Header, pcx(upsideDown, {1, 2, 3, 4})},
        {"lines shorter than the width", Step::Header, pcx(shortLines, {1, 2, 3, 4})},
        {"absurd size", Step::Header, pcx(huge, {1, 2, 3, 4})},
        {"body cannot expand to the picture", Step::Header, pcx(lying, {0xFF, 1, 0xFF, 2})},
        {"run past the line", Step::Pixels, pcx(sound, {0xC5, 7})},
        {"run past the line after bytes", Step::Pixels, pcx(sound, {1, 2, 0xC3, 7})},
        {"run count without its byte", Step::Pixels, pcx(sound, {1, 2, 3, 0xC1})},
        {"body ends inside the picture", Step::Pixels, cut(bigFile, bigFile.size() / 2)},
        {"8 bits without the palette at the end", Step::Header, pcx(noEndPalette, {0, 0x40, 0x80, 0xC1, 0xFF})},
        {"8 bits cut inside the end palette", Step::Header, cut(eightBitFile, eightBitFile.size() - 300)},
        {"8 bits cut after the body", Step::Header, cut(eightBitFile, eightBitFile.size() - 769)},
    });
    // These are the loading counterparts: 0xC4 and 1, 2, 0xC2 each fill the 4-byte line exactly.
    harness::expectLoads(zelbrix::readPcx, eightBitFile);
    harness::expectLoads(zelbrix::readPcx, pcx(sound, {0xC4, 7}));
    harness::expectLoads(zelbrix::readPcx, pcx(sound, {1, 2, 0xC2, 7}));
    harness::expectLoads(zelbrix::readPcx, bigFile);
}

// A 1-bit file whose header palette is empty shows black and white, not black on black.
TEST(PcxRead, EmptyHeaderPaletteOfAOneBitFileIsBlackAndWhite)
{
    PcxSpec mono;
    mono.bitsPerPixel = 1;
    mono.xMax = 7;
    mono.bytesPerLine = 2;
    harness::Decoded d;
    // The 8 pixels need 1 byte, padded to 2. 0xF0 must be written as a one-byte run 0xC1 0xF0
    // because it is at least 0xC0. Pixels 0 to 3 get index 1 (white) and pixels 4 to 7 get index 0
    // (black).
    harness::decode(zelbrix::readPcx, pcx(mono, {0xC1, 0xF0, 0}), d);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.picture.bits(), 1);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 7, 0), 0u);
}

// An 8-bit file of the versions before the palette at the end reads as grey levels.
TEST(PcxRead, EightBitsOfAnOldVersionAreGrey)
{
    PcxSpec old;
    old.version = 3;
    old.endPalette = false;
    harness::Decoded d;
    // 0xFF must also be sent as the run 0xC1 0xFF. The four pixels are then 0, 0x40, 0x80 and
    // 0xFF, and grey level v shows as 0xvvvvvv.
    harness::decode(zelbrix::readPcx, pcx(old, {0, 0x40, 0x80, 0xC1, 0xFF}), d);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.picture.bits(), 8);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 1, 0), 0x404040u);
    EXPECT_EQ(harness::colourAt(d.picture.dib, 3, 0), 0xFFFFFFu);
}

} // namespace
