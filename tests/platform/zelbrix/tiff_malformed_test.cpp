// Truncated, corrupt and lying TIFF files, each refused at its step, libtiff's error handler
// included.
#include <gtest/gtest.h>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/tiff_format.h"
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

// Sets the value of a one-value tag of the first directory (our files are little-endian).
Bytes withTag(Bytes f, std::uint16_t tag, std::uint32_t value)
{
    const std::size_t ifd = le32(f, 4);
    const unsigned count = f[ifd] | (f[ifd + 1] << 8);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t e = ifd + 2 + 12 * i;
        if ((f[e] | (f[e + 1] << 8)) != tag)
            continue;
        const bool shortValue = f[e + 2] == 3;
        f[e + 8] = std::uint8_t(value), f[e + 9] = std::uint8_t(value >> 8);
        if (!shortValue)
            f[e + 10] = std::uint8_t(value >> 16), f[e + 11] = std::uint8_t(value >> 24);
    }
    return f;
}

TEST(TiffMalformed, EachIsRefusedAtItsStep)
{
    const Bytes sound = tiffOf(64, 40, 8);
    Bytes garbage = sound;
    for (std::size_t i = 8; i < 200; ++i)
        garbage[i] = std::uint8_t(i * 37);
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
        {"strip past the file", Step::Pixels, withTag(sound, 273, 0x7FFFFFF0)},
        {"corrupt LZW data", Step::Pixels, garbage},
        {"taller than its strips", Step::Pixels, withTag(sound, 257, 4000)},
    });
    harness::expectLoads(zelbrix::readTiff, sound);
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
